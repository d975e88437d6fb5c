// The scene clip conventions on a small fixture: resting frames, the crown standby loop,
// disarming and the exit frame.

#include <gtest/gtest.h>

#include "core/focus_pairs.hpp"
#include "core/root_state.hpp"
#include "scenes/scene_clip.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::StageFixture;

// The tree scene, then "01_KOALA" with its scene clip `s1` on the clip frame. The crown rests on
// frame 1, shakes through "fine_anim_selvora" (frame 6) and comes back to rest at frame 8.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 20, "scenes": [{"name": "00_SELVORA", "frame": 1}, {"name": "01_KOALA", "frame": 5}],
    "children": [{"name": "s1", "symbol": "scene", "from": 6, "to": 6}]},
  "scene": {"frames": 20, "labels": [{"name": "run", "frame": 4}], "children": [
    {"name": "pose", "symbol": "square", "from": 1, "to": 20, "keys": [{"frame": 1, "x": 500, "y": 800}]},
    {"name": "selvora_standby", "symbol": "crown", "from": 1, "to": 20, "keys": [{"frame": 1, "x": 100, "y": 100}]}]},
  "crown": {"frames": 8, "hit": [0, 0, 100, 100], "labels": [{"name": "fine_anim_selvora", "frame": 6}]},
  "square": {"frames": 1, "hit": [0, 0, 100, 100]}
}})";

struct Crown : Behaviour {
  explicit Crown(Clip& c) : Behaviour(c) {
    stop_on_frame(1);
    on_frame(8, [this] { self().goto_and_stop(1); });
  }
};

// Beeps on frame 2, rests at 3 (pose and crown armed), disarms at 10, exits at 18.
struct Scene : SceneClip {
  explicit Scene(Clip& c) : SceneClip(c) {
    sound_on_frame(2, "BEEP");
    resting_frame(3, [this] {
      attach("pose", Kind::touch_begin, "posa", play_from("run"));
      touch_point_mode();
      arm_crown(crown);
    });
    disarming_frame(10, {&crown});
    exit_frame(18);
  }
  CrownPair crown{"scuoti", "check_fine", Kind::touch_begin, [this] { ++reactions; }};
  int reactions = 0;
};

Behaviours behaviours() {
  Behaviours b;
  b.add<Crown>("crown");
  b.add<Scene>("scene");
  return b;
}

struct SceneClipTest : ::testing::Test {
  SceneClipTest() : fx(kTimelines, behaviours()) {
    fx.start({.fields = &root});
    fx.main().goto_and_stop("01_KOALA", 2);
    add_scene_pair(*fx.stage, "ANIMALE_SC1");
    add_scene_pair(*fx.stage, "ANIMALE_SC_selvora");
  }
  Clip& clip() { return *fx.main().child("s1"); }
  Clip& crown() { return *clip().child("selvora_standby"); }
  Scene& scene() { return *clip().behaviour<Scene>(); }
  bool crown_armed() { return crown().has(Kind::touch_begin, "scuoti"); }
  bool crown_checked() { return crown().has(Kind::check, "check_fine"); }
  void touch_crown() { fx.stage->input().press({150, 150}), fx.stage->input().release({150, 150}); }
  void touch_pose() { fx.stage->input().press({550, 850}), fx.stage->input().release({550, 850}); }
  RootState root;  // the story counter, which says where the scene's end leads
  StageFixture fx;
};

TEST_F(SceneClipTest, TouchesBeforeTheRestingFrameDoNothingAndTheRestingFrameStops) {
  touch_pose();
  touch_crown();
  EXPECT_FALSE(crown().playing());
  fx.stage->run_frames(5);
  EXPECT_EQ(clip().current_frame(), 3);
  EXPECT_FALSE(clip().playing());
  touch_pose();
  EXPECT_EQ(clip().current_frame(), 4);
  EXPECT_TRUE(clip().playing());
}

TEST_F(SceneClipTest, OneTouchOneShakeThenTheCrownAnswersAgain) {
  fx.stage->run_frames(2);
  touch_crown();
  touch_crown();  // while it shakes: nothing
  EXPECT_EQ(scene().reactions, 1);
  EXPECT_TRUE(crown().playing());
  EXPECT_FALSE(crown_armed());
  EXPECT_TRUE(crown_checked());
  fx.stage->run_frames(5);  // the shake passes "fine_anim_selvora"
  EXPECT_TRUE(crown_armed());
  EXPECT_FALSE(crown_checked());
  fx.stage->run_frames(2);
  EXPECT_EQ(crown().current_frame(), 1);
  touch_crown();
  EXPECT_EQ(scene().reactions, 2);
  EXPECT_TRUE(crown().playing());
}

TEST_F(SceneClipTest, ACrownTouchJustBeforeTheDisarmingFrameShakesOnAndStaysDisarmed) {
  fx.stage->run_frames(2);
  touch_pose();             // the run from frame 4 ...
  fx.stage->run_frames(5);  // ... to frame 9
  touch_crown();
  fx.stage->run_frames(1);  // frame 10 disarms
  EXPECT_TRUE(crown().playing());
  EXPECT_FALSE(crown_checked());
  fx.stage->run_frames(5);  // past "fine_anim_selvora"
  EXPECT_FALSE(crown_armed());
}

TEST_F(SceneClipTest, TheExitFrameGoesToTheTreeAndRemovesOnlyTheScenesPairWhileSoundsPlayOn) {
  fx.stage->run_frames(2);
  touch_pose();
  fx.stage->run_frames(14);  // to frame 18
  EXPECT_EQ(fx.main().current_scene(), "00_SELVORA");
  EXPECT_EQ(fx.main().scene_frame(), 1);
  EXPECT_TRUE(fx.main().playing());
  EXPECT_FALSE(fx.stage->focus().has("ANIMALE_SC1"));
  EXPECT_TRUE(fx.stage->focus().has("ANIMALE_SC_selvora"));
  EXPECT_NE(fx.lines().find("40 sound BEEP 0 0\n"), std::string::npos);
  EXPECT_EQ(fx.lines().find("stop"), std::string::npos);  // the frame's sound plays on
}

}  // namespace
}  // namespace selvora
