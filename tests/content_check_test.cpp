// The content check: every fault gives a message naming the file and the place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/content_loader.hpp"
#include "runtime/needs.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

std::vector<std::string> check(const std::string& json) {
  Library lib;
  auto errors = parse_timelines(json, "timelines/x.json", lib);
  auto more = check_library(lib);
  errors.insert(errors.end(), more.begin(), more.end());
  return errors;
}

TEST(ContentCheck, FaultsAreNamedWithFileAndPlace) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"symbols": {"main": {"frames": 3,)", "timelines/x.json: malformed JSON"},
      {R"({"symbols": {"main": {"children": [{"name": "a", "symbol": "ghost"}]}}})",
       "timelines/x.json: symbol main, child 0 (a): unknown symbol ghost"},
      {R"({"symbols": {"main": {"frames": 5, "labels": [{"name": "fine", "frame": 9}]}}})",
       "timelines/x.json: symbol main: label \"fine\" at frame 9 lies outside its 5 frames"},
      {R"({"symbols": {"k": {"frames": 5}, "main": {"frames": 5, "children": [
          {"name": "s1", "symbol": "k", "from": 1, "to": 3},
          {"name": "s1", "symbol": "k", "from": 3, "to": 5}]}}})",
       "timelines/x.json: symbol main, child 1 (s1): instance name s1 used twice on frame 3"},
      {R"({"symbols": {"main": {"frames": "many"}}})",
       "timelines/x.json: symbol main: \"frames\" must be a whole number"},
      {R"({"symbols": {"k": {}, "main": {"frames": 2, "children": [
          {"symbol": "k", "from": 1, "to": 4}]}}})",
       "timelines/x.json: symbol main, child 0: stands on frames 1-4 outside the 2 frames"},
  };
  for (const auto& c : cases) {
    const auto errors = check(c.json);
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];
  }
}

TEST(ContentCheck, SameNameOnSeparateFramesAndLabelsInOtherScenesAreFine) {
  EXPECT_TRUE(check(R"({"symbols": {"k": {}, "main": {"frames": 9,
      "scenes": [{"name": "A", "frame": 1}, {"name": "B", "frame": 5}],
      "labels": [{"name": "selvora_disattivata", "frame": 2}, {"name": "selvora_disattivata", "frame": 6}],
      "children": [{"name": "s1", "symbol": "k", "from": 1, "to": 4},
                   {"name": "s1", "symbol": "k", "from": 5, "to": 9}]}}})")
                  .empty());
}

TEST(ContentCheck, NeedsReportWhatTheContentLacks) {
  Library lib;
  parse_timelines(
      R"({"symbols": {"main": {"frames": 20, "scenes": [{"name": "00_SELVORA", "frame": 3}],
      "labels": [{"name": "restart_scuoti", "frame": 4}]}}})",
      "timelines/main.json", lib);
  Needs needs;
  needs.scene("00_SELVORA", 1086);
  needs.scene("01_KOALA", 1738);
  needs.label("main", "restart_scuoti", "00_SELVORA");
  needs.label("main", "start_home_s1", "00_SELVORA");
  needs.instance("main", "albero_c");
  needs.frame("main", 30);
  needs.sound("SELVORA_medium");
  needs.symbol("SELVORA_19");
  const auto unmet = needs.unmet(lib);
  const std::vector<std::string> want{
      "content lacks symbol SELVORA_19",
      "sounds/sounds.json: missing sound SELVORA_medium",
      "timelines/main.json: symbol main: has 20 frames, needs frame 30",
      "timelines/main.json: symbol main: missing instance albero_c",
      "timelines/main.json: symbol main: missing label \"start_home_s1\" in scene \"00_SELVORA\"",
      "timelines/main.json: symbol main: missing scene \"01_KOALA\"",
      "timelines/main.json: symbol main: scene \"00_SELVORA\" starts at frame 3, expected 1086",
  };
  EXPECT_EQ(unmet, want);
}

TEST(ContentCheck, LoadingAFolderChecksArtSoundsAndExtensions) {
  testing::TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.path + "/timelines");
  fs::create_directories(dir.path + "/sounds");
  fs::create_directories(dir.path + "/art");
  std::ofstream(dir.path + "/timelines/a.json")
      << R"({"symbols": {"main": {"frames": 2}, "pic": {"art": "pic.svg"}, "gone": {"art": "gone.svg"}}})";
  std::ofstream(dir.path + "/timelines/b.json")
      << R"({"extends": {"main": {"labels": [{"name": "b", "frame": 2}],
                                  "children": [{"name": "p", "symbol": "pic"}]},
                         "nobody": {}}})";
  std::ofstream(dir.path + "/art/pic.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -20 30 40"/>)";
  std::ofstream(dir.path + "/sounds/sounds.json")
      << R"({"BEEP": {"file": "beep.wav", "length_ms": 10}, "BAD": {"file": 3}})";
  Library lib;
  const auto errors = load_content(dir.path, lib);
  const std::vector<std::string> want{
      "timelines/b.json: extends unknown symbol nobody",
      "timelines/a.json: symbol gone: art file art/gone.svg not found",
      "sounds/sounds.json: BAD: needs \"file\" and \"length_ms\"",
      "sounds/sounds.json: BEEP: file sounds/beep.wav not found",
  };
  EXPECT_EQ(errors, want);
  const Symbol& main = lib.symbols.at("main");
  ASSERT_EQ(main.children.size(), 1u);
  EXPECT_EQ(main.label_frame("b", 1, 2), 2);
  EXPECT_DOUBLE_EQ(lib.symbols.at("pic").art_box.y, -20);
  EXPECT_DOUBLE_EQ(lib.symbols.at("pic").art_box.h, 40);
}

}  // namespace
}  // namespace selvora

namespace selvora {
namespace {

// Hostile content: each file fails to load with a message naming it, and nothing aborts.
TEST(ContentCheck, HostileFilesAreRefusedByName) {
  namespace fs = std::filesystem;
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* what;
    std::string svg;       // art/pic.svg
    std::string timeline;  // timelines/a.json
    std::string sounds;    // sounds/sounds.json
    const char* message;
  };
  const std::string ok_svg = R"(<svg viewBox="0 0 10 10"/>)";
  const std::string ok_timeline =
      R"({"symbols": {"main": {"frames": 1}, "pic": {"art": "pic.svg"}}})";
  const std::string ok_sounds = "{}";
  auto box = [](const std::string& v) { return "<svg viewBox=\"" + v + "\"/>"; };
  const Case cases[] = {
      {"letters", box("e e e e"), ok_timeline, ok_sounds,
       "art/pic.svg: no viewBox of four numbers"},
      {"overflow", box("0 0 1e999 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"3000 digits", box("0 0 " + std::string(3000, '9') + " 10"), ok_timeline, ok_sounds,
       "art/pic.svg: no viewBox"},
      {"plus sign", box("+0 0 10 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"hexadecimal", box("0 0 0x10 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"exponent without digits", box("0 0 1e 10"), ok_timeline, ok_sounds,
       "art/pic.svg: no viewBox"},
      {"lone point", box("0 . 10 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"five numbers", box("0 0 1 1 1"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"no size", box("0 0 0 10"), ok_timeline, ok_sounds, "art/pic.svg: no viewBox"},
      {"deep timeline", ok_svg, deep, ok_sounds,
       "timelines/a.json: malformed JSON: nested deeper than 64 levels"},
      {"deep sounds", ok_svg, ok_timeline, "{\"a\": " + deep + "}",
       "sounds/sounds.json: not a JSON object of at most 64 levels"},
      {"long sound file name", ok_svg, ok_timeline,
       R"({"BEEP": {"file": ")" + std::string(300, 'b') + R"(.wav", "length_ms": 10}})",
       "sounds/sounds.json: BEEP: file sounds/bbb"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    for (const char* sub : {"/timelines", "/sounds", "/art"})
      fs::create_directories(dir.path + sub);
    std::ofstream(dir.path + "/art/pic.svg") << c.svg;
    std::ofstream(dir.path + "/timelines/a.json") << c.timeline;
    std::ofstream(dir.path + "/sounds/sounds.json") << c.sounds;
    Library lib;
    const auto errors = load_content(dir.path, lib);
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << c.what << ": " << errors[0];
  }
}

}  // namespace
}  // namespace selvora
