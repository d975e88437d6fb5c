// The story scene table against the content: every scene's labels stand on the frames that the
// template gives them, and each scene clip stands on its clip frame with its end frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "runtime/content_loader.hpp"
#include "scenes/story_scene_table.hpp"

namespace selvora {
namespace {

// Holds the content-driven checks of the story scene table: each test gets its own freshly loaded
// Library and walks the table's rows against the symbol `main`. Rows give a scene's first frame as
// an absolute frame of `main`, while the template's frames count from 1 within the scene, so the
// tests convert between the two. The uniqueness test reads only the table and loads no content.
struct StoryScenesContent : ::testing::Test {
  StoryScenesContent() {
    load_content(SELVORA_CONTENT_DIR, lib);  // gaps elsewhere are the content check's to report
  }
  // The frame of a label counted from its scene's start: in a scene that begins on frame 101, a
  // label on 110 gives 10. The search is bounded by the scene's own frames, because a label name
  // may recur in other scenes. A missing scene or label gives nullopt, which equals no frame
  // number and so fails the comparison.
  std::optional<int> label(const std::string& name, const std::string& scene) const {
    const SceneDef* s = main().scene_named(scene);
    if (!s) return std::nullopt;
    const auto f = main().label_frame(name, s->first, s->last);
    if (!f) return std::nullopt;
    return *f - s->first + 1;
  }
  const Symbol& main() const { return lib.symbols.at("main"); }
  Library lib;
};

TEST_F(StoryScenesContent, EveryRowHasItsSceneAndItsLabelsOnTheTemplatesFrames) {
  // A scene clip without its row is refused on load (StorySceneChecks), so the table's size is
  // not restated here, where a new scene would have to change it.
  ASSERT_FALSE(story_scenes().empty());
  for (const StoryScene& row : story_scenes()) {
    const SceneDef* s = main().scene_named(row.scene);
    ASSERT_TRUE(s) << row.scene;
    EXPECT_EQ(label(row.tablet_return_label(), row.scene), kTabletReturnFrame) << row.scene;
    EXPECT_EQ(label(row.phone_return_label(), row.scene), row.departures.phone_return) << row.scene;
    EXPECT_EQ(label(kDeactivatedLabel, row.scene), kDeactivatedFrame) << row.scene;
  }
  EXPECT_EQ(label(TreeSceneFrames::tablet_return_label, TreeSceneFrames::scene), 10);
  EXPECT_EQ(label(TreeSceneFrames::phone_return_label, TreeSceneFrames::scene), 62);
}

TEST_F(StoryScenesContent, EverySceneClipStandsOnItsClipFrameOnlyAndHoldsItsEndFrame) {
  for (const StoryScene& row : story_scenes()) {
    const SceneDef* scene = main().scene_named(row.scene);
    ASSERT_TRUE(scene) << row.scene;
    const int frame = scene->first - 1 + (row.departures.rests_on_frame_1 ? 1 : kClipFrame);
    int placed = 0;
    for (const Placement& p : main().children) {
      if (p.name != row.clip) continue;
      ++placed;
      EXPECT_EQ(p.symbol, row.clip_class);
      EXPECT_EQ(p.from, frame) << row.clip;
      EXPECT_EQ(p.to, frame) << row.clip;
    }
    EXPECT_EQ(placed, 1) << row.clip;
    const Symbol* clip = lib.symbol(row.clip_class);
    ASSERT_TRUE(clip) << row.clip_class;
    EXPECT_GE(clip->frames, row.end_frame) << row.clip_class;
  }
}

TEST(StorySceneTable, ClipNamesAndPairsAreUniqueAndOnlyTheFinalesHaveNoPair) {
  std::set<std::string> clips, pairs;
  for (const StoryScene& row : story_scenes()) {
    EXPECT_TRUE(clips.insert(row.clip).second) << row.clip;
    EXPECT_EQ(story_scene_with_class(row.clip_class), &row);
    EXPECT_EQ(story_scene_named(row.scene), &row);
    const bool finale = std::string(row.scene).rfind("finale_", 0) == 0;
    EXPECT_EQ(row.has_focus_pair(), !finale) << row.scene;
    if (row.has_focus_pair()) {
      EXPECT_TRUE(pairs.insert(row.focus_pair).second) << row.focus_pair;
    }
  }
  EXPECT_EQ(story_scene_named("00_SELVORA"), nullptr);
}

// The art a clip of `symbol` shows on its own `frame`, back to front, its children at their first
// frame.
void collect_art(const Library& lib, const Symbol& symbol, int frame,
                 std::vector<std::string>& out) {
  // A symbol's own art goes in before its children's, which keeps the list back to front.
  if (!symbol.art.empty()) out.push_back(symbol.art);
  for (const Placement& p : symbol.children) {
    if (p.from > frame || p.to < frame) continue;
    if (const Symbol* child = lib.symbol(p.symbol)) collect_art(lib, *child, 1, out);
  }
}

TEST_F(StoryScenesContent, EveryDeactivatedFrameShowsItsBackdropDimmedUnderTheHomeButton) {
  for (const StoryScene& row : story_scenes()) {
    if (!row.has_focus_pair()) continue;
    std::vector<std::string> art;
    collect_art(lib, main(), main().scene_named(row.scene)->first - 1 + kDeactivatedFrame, art);
    const auto sky = std::find(art.begin(), art.end(), "backgrounds/tree_scene.svg");
    const auto veil = std::find(sky, art.end(), "backgrounds/deactivated_veil.svg");
    ASSERT_NE(sky, art.end()) << row.scene << ": its backdrop";
    ASSERT_NE(veil, art.end()) << row.scene << ": the veil over the backdrop";
    EXPECT_TRUE(std::any_of(veil, art.end(),
                            [](const std::string& a) { return a.starts_with("home_button/"); }))
        << row.scene << ": the home button over the veil";
  }
}

}  // namespace
}  // namespace selvora
