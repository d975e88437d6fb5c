// The load checks of the story scenes against mistakes a scene's author makes: a pose moved off
// the frame whose script attaches to it, an end frame on or before the exit frame, a scene
// without its back-home buttons, a scene clip without its row in the story-scene table.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "book/book.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/needs.hpp"
#include "scenes/scene_clip.hpp"
#include "scenes/story_scene_frames.hpp"
#include "scenes/story_scene_table.hpp"
#include "shell/back_home.hpp"

namespace selvora {
namespace {

// The book's content as the program loads it, changed by `change`, checked against the book's
// needs and `more`.
std::vector<std::string> unmet_after(const std::function<void(Library&)>& change,
                                     const std::function<void(Needs&)>& more = nullptr) {
  Behaviours behaviours;
  install_book(behaviours);
  Library library;
  for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) ADD_FAILURE() << e;
  change(library);
  Needs needs;
  behaviours.declare(needs);
  if (more) more(needs);
  return needs.unmet(library);
}

void expect_one(const std::vector<std::string>& unmet, const std::string& message) {
  ASSERT_EQ(unmet.size(), 1u) << message << (unmet.empty() ? "" : "\ngot: " + unmet[0]);
  EXPECT_EQ(unmet[0], message);
}

Placement& placement(Library& library, const std::string& cls, const std::string& name,
                     int on_frame) {
  auto& children = library.symbols.at(cls).children;
  const auto it = std::find_if(children.begin(), children.end(), [&](const Placement& p) {
    return p.name == name && p.covers(on_frame);
  });
  EXPECT_NE(it, children.end()) << name << " on frame " << on_frame;
  return *it;
}

TEST(StorySceneChecks, TheBookAsItIsMeetsThem) {
  EXPECT_EQ(unmet_after([](Library&) {}), std::vector<std::string>{});
}

TEST(StorySceneChecks, AnInstanceMovedOffTheFrameWhoseScriptReachesItIsRefused) {
  struct Case {
    const char* cls;
    const char* instance;
    int on_frame;  ///< where it stands now
    int from;      ///< where the case moves its first frame
    const char* message;
  };
  const Case cases[] = {
      // a pose of the koala's second stage, which its resting frame arms
      {"mc_s1_koala_363", "KoalaFermo2", 33, 34,
       "timelines/koala.json: symbol mc_s1_koala_363: instance KoalaFermo2 must stand on frame "
       "33 (the script of frame 33 reaches it)"},
      // the kangaroo's button, which its resting frame arms
      {"mc_canguro_s4_555", "CanguFermo_btn", 24, 25,
       "timelines/kangaroo.json: symbol mc_canguro_s4_555: instance CanguFermo_btn must stand "
       "on frame 24 (the script of frame 24 reaches it)"},
      // the lying hedgehog, which the first resting frame arms
      {"mc_riccio_s6_375", "RiccioSxDisteso", 27, 28,
       "timelines/hedgehog.json: symbol mc_riccio_s6_375: instance RiccioSxDisteso must stand on "
       "frame 27 (the script of frame 27 reaches it)"},
      // the mole, the target of a three-touch scene
      {"mc_talpa_s13_499", "talpa", 34, 35,
       "timelines/mole.json: symbol mc_talpa_s13_499: instance talpa must stand on frame 34 "
       "(the script of frame 34 reaches it)"},
      // the coiled snake, the pose of the snake's second stage
      {"mc_serpe_s11_1_513", "SerpArrotolato", 31, 32,
       "timelines/snake.json: symbol mc_serpe_s11_1_513: instance SerpArrotolato must stand on "
       "frame 31 (the script of frame 31 reaches it)"},
      // an owl awake after the first waking, one of three poses of one rest
      {"mc_civette_s10_598", "CiveBFerma1", 38, 39,
       "timelines/owls.json: symbol mc_civette_s10_598: instance CiveBFerma1 must stand on "
       "frame 38 (the script of frame 38 reaches it)"},
  };
  for (const Case& c : cases) {
    const auto unmet =
        unmet_after([&](Library& l) { placement(l, c.cls, c.instance, c.on_frame).from = c.from; });
    expect_one(unmet, c.message);
  }
}

TEST(StorySceneChecks, AnEndFrameOnOrBeforeTheExitFrameIsRefused) {
  const StoryScene* kangaroo = story_scene_named("04_CANGURO");
  const StoryScene* koala = story_scene_named("01_KOALA");
  ASSERT_TRUE(kangaroo && koala);
  struct Case {
    const StoryScene* row;
    int end_frame;
    const char* message;
  };
  const Case cases[] = {
      {kangaroo, 110,
       "timelines/kangaroo.json: symbol mc_canguro_s4_555: frame 110 (the end frame of scene "
       "\"04_CANGURO\") carries the script of the exit frame"},
      {kangaroo, 100,
       "timelines/kangaroo.json: symbol mc_canguro_s4_555: frame 100 (the end frame of scene "
       "\"04_CANGURO\") must come after the exit frame 110"},
      // "01_KOALA" parks before its exit, but past its last disarming
      {koala, 200,
       "timelines/koala.json: symbol mc_s1_koala_363: frame 200 (the end frame of scene "
       "\"01_KOALA\") must come after the disarming frame 210"},
      {koala, 240, ""},
  };
  for (const Case& c : cases) {
    StoryScene row = *c.row;
    row.end_frame = c.end_frame;
    const auto unmet =
        unmet_after([](Library&) {}, [&row](Needs& n) { declare_story_scene(n, row); });
    if (*c.message)
      expect_one(unmet, c.message);
    else
      EXPECT_EQ(unmet, std::vector<std::string>{});
  }
}

TEST(StorySceneChecks, ASceneWithoutItsBackHomeButtonsIsRefused) {
  const auto unmet = unmet_after([&](Library& l) {
    auto& children = l.symbols.at("main").children;
    std::erase_if(children, [&](const Placement& p) {
      return p.name == kBackHomePhone &&
             p.covers(l.symbols.at("main").scene_named("ELEFANTE")->first);
    });
  });
  expect_one(unmet,
             "timelines/main.json: symbol main: instance torna_home_iphone must stand on every "
             "frame from 1 to 97 of scene \"ELEFANTE\" (the back-home buttons)");
}

TEST(StorySceneChecks, ASceneClipOffItsClipFrameIsRefused) {
  const auto unmet = unmet_after([](Library& l) { placement(l, "main", "s4", 9173).from = 9174; });
  expect_one(unmet,
             "timelines/main.json: symbol main: instance s4 must stand on frame 2 of scene "
             "\"04_CANGURO\" (its scene clip)");
}

TEST(StorySceneChecks, ASceneClipWithoutItsRowInTheStorySceneTableIsRefused) {
  const auto unmet = unmet_after(
      [](Library& l) {
        Symbol& s = l.symbols["mc_made_up_s99_1"];
        s.name = "mc_made_up_s99_1";
        s.file = "timelines/made_up.json";
        s.frames = 20;
      },
      [](Needs& n) { SceneNeeds(n, "mc_made_up_s99_1", 20, /*has_crown=*/false); });
  expect_one(unmet,
             "timelines/made_up.json: symbol mc_made_up_s99_1: a scene clip with no row in the "
             "story-scene table");
}

}  // namespace
}  // namespace selvora
