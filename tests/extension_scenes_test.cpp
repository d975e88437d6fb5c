// Extensions that count their frames within a scene of the timeline they extend: a scene's own
// file places its parts without knowing where the scene stands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/content_loader.hpp"

namespace selvora {
namespace {

// The main timeline's scenes "A" on frames 1-4 and "B" on 5-9, extended by `extension`: the
// messages of applying and checking it.
std::vector<std::string> extended(const std::string& extension, Library& lib) {
  parse_timelines(R"({"symbols": {"k": {}, "main": {"frames": 9,
      "scenes": [{"name": "A", "frame": 1}, {"name": "B", "frame": 5}]}}})",
                  "timelines/main.json", lib);
  auto errors = parse_timelines(extension, "timelines/scene.json", lib);
  for (auto& e : apply_extensions(lib)) errors.push_back(e);
  for (auto& e : check_library(lib)) errors.push_back(e);
  return errors;
}

TEST(ExtensionScenes, FramesWithinASceneStandOnTheTimelinesOwnFrames) {
  Library lib;
  EXPECT_EQ(extended(R"({"extends": {"main": {
      "labels": [{"name": "start", "scene": "B", "frame": 2}, {"name": "top", "frame": 3}],
      "children": [{"name": "clip", "symbol": "k", "scene": "B", "from": 2, "to": 5,
                    "keys": [{"frame": 1, "x": 10}]}]}}})",
                     lib),
            std::vector<std::string>{});
  const Symbol& main = lib.symbols.at("main");
  EXPECT_EQ(main.label_frame("start", 1, 9), 6);
  EXPECT_EQ(main.label_frame("top", 1, 9), 3);
  ASSERT_EQ(main.children.size(), 1u);
  EXPECT_EQ(main.children[0].from, 6);
  EXPECT_EQ(main.children[0].to, 9);
  EXPECT_EQ(main.children[0].at(1).x, 10);  // keys count from the placement's first frame
}

TEST(ExtensionScenes, AnUnknownSceneOrAFramePastItsEndIsNamedWithTheFile) {
  struct Case {
    const char* extension;
    const char* message;
  };
  const Case cases[] = {
      {R"({"extends": {"main": {"labels": [{"name": "x", "scene": "C", "frame": 1}]}}})",
       "timelines/scene.json: extends main: unknown scene \"C\""},
      {R"({"extends": {"main": {"children": [{"symbol": "k", "scene": "A", "from": 2, "to": 5}]}}})",
       "timelines/scene.json: extends main: frame 5 lies past the end of scene \"A\""},
      {R"({"symbols": {"own": {"frames": 2, "labels": [{"name": "x", "scene": "A", "frame": 1}]}}})",
       "timelines/scene.json: symbol own: label \"x\" counts its frame within a scene, which only "
       "a file that extends a timeline does"},
  };
  for (const Case& c : cases) {
    Library lib;
    EXPECT_EQ(extended(c.extension, lib), std::vector<std::string>{c.message}) << c.extension;
  }
}

}  // namespace
}  // namespace selvora
