// The still stage: a frame that changed nothing, with nothing changed after it, makes the frames
// that follow pass over without running until a timer, a delayed call or an input; each kind of
// change keeps the stage awake; frames passed over leave what follows exactly as if they had run.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip_detail.hpp"
#include "runtime/tween.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::StageFixture;

// main rests on its single frame; `pose` stands still on its one frame at 100,100 with a
// 100 x 100 area; `loop` is a ten-frame clip that rests on frame 1 until played.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 1, "children": [
    {"name": "pose", "symbol": "pose", "from": 1, "to": 1, "keys": [{"frame": 1, "x": 100, "y": 100}]},
    {"name": "loop", "symbol": "loop", "from": 1, "to": 1}]},
  "pose": {"frames": 1, "art": "pose.svg", "hit": [0, 0, 100, 100]},
  "loop": {"frames": 10, "art": "loop.svg", "hit": [0, 0, 10, 10]}
}})";

// Every frame script of `loop` writes the time and the frame it enters; frame 1 stops it.
using Entries = std::vector<std::pair<double, int>>;
Entries* g_entries = nullptr;

struct Loop : Behaviour {
  explicit Loop(Clip& c) : Behaviour(c) {
    for (int f = 1; f <= c.total_frames(); ++f)
      on_frame(f, [this, f] {
        if (f == 1) self().stop();
        if (g_entries) g_entries->emplace_back(self().stage().clock().now(), f);
      });
  }
};

Behaviours loop_behaviour() {
  Behaviours b;
  b.add<Loop>("loop");
  return b;
}

// A stage on the fixture's timelines with a stage-wide check that counts the frames that run,
// and a tap handler on `pose`.
struct StillStage {
  StillStage() : fx(kTimelines, loop_behaviour()) {
    fx.start();
    stage().handlers().on(Kind::check, "count", nullptr, [this](const Event&) { ++frames_run; });
    pose().on(Kind::tap, "tap", [](const Event&) {});
  }
  Stage& stage() { return *fx.stage; }
  Clip& pose() { return *fx.main().child("pose"); }
  Clip& loop() { return *fx.main().child("loop"); }
  void wait(double ms) { stage().advance_to(fx.clock.now() + ms); }

  StageFixture fx;
  int frames_run = 0;
  std::unique_ptr<Tween> tween;
  std::unique_ptr<Timer> timer;
};

TEST(StillStage, AStageWhoseFramesChangeNothingPassesThemOverAndWaitsForNothing) {
  StillStage s;
  s.wait(40);  // the first frame runs, and changes nothing
  EXPECT_TRUE(s.stage().still());
  EXPECT_TRUE(std::isinf(s.stage().next_wake_ms()));
  EXPECT_EQ(s.stage().next_frame_ms(), 80);  // the grid goes on
  const int run = s.frames_run;
  s.wait(10 * 60 * 1000);  // ten minutes at 25 frames a second
  EXPECT_EQ(s.frames_run, run);
  EXPECT_EQ(s.stage().current_tick(), 1u + 15000u);
  EXPECT_DOUBLE_EQ(s.stage().next_frame_ms(), 40.0 * (15000 + 2));
  s.stage().run_frames(3);
  EXPECT_EQ(s.frames_run, run);
  EXPECT_EQ(s.stage().current_tick(), 15004u);
}

// Each change, made between frames of a still stage (as by an input, a timer or a script), wakes
// it: the next frame runs.
TEST(StillStage, EachKindOfChangeWakesTheStageAndTheNextFrameRuns) {
  struct Case {
    const char* what;
    std::function<void(StillStage&)> change;
  };
  const Case cases[] = {
      {"a property set to a new value", [](StillStage& s) { s.pose().set_x(s.pose().x() + 1); }},
      {"a property taken from the keys", [](StillStage& s) { s.pose().set_y(s.pose().y()); }},
      {"visibility", [](StillStage& s) { s.pose().set_visible(false); }},
      {"alpha", [](StillStage& s) { s.pose().set_alpha(0.5); }},
      {"rotation", [](StillStage& s) { s.pose().set_rotation(3); }},
      {"scale", [](StillStage& s) { s.pose().set_scale_x(2); }},
      {"a play head played", [](StillStage& s) { s.loop().play(); }},
      {"a goto to the frame it stands on", [](StillStage& s) { s.loop().goto_and_stop(1); }},
      {"a handler attached",
       [](StillStage& s) { s.pose().on(Kind::click, "click", [](const Event&) {}); }},
      {"a per-frame check attached",
       [](StillStage& s) { s.pose().on(Kind::check, "watch", [](const Event&) {}); }},
      {"a handler removed", [](StillStage& s) { s.pose().off(Kind::tap, "tap"); }},
      {"a key handler attached",
       [](StillStage& s) { s.stage().input().on_key("back", nullptr, [](KeyEvent&) {}); }},
      {"a tween made",
       [](StillStage& s) {
         s.tween = std::make_unique<Tween>(s.stage(), s.pose().shared_from_this(), Property::alpha,
                                           1, 0, 1);
       }},
      {"a sound started", [](StillStage& s) { s.stage().sound().play("BEEP", 0, 0); }},
      {"every sound stopped", [](StillStage& s) { s.stage().sound().stop_all(); }},
      {"a delayed call set", [](StillStage& s) { s.stage().after(5000, nullptr, [] {}); }},
      {"a timer started",
       [](StillStage& s) {
         s.timer = std::make_unique<Timer>(s.fx.clock, nullptr, 5000, [] {});
         s.timer->start();
       }},
      {"a store written", [](StillStage& s) { s.stage().stores().open("level").set("n", 1); }},
      {"a random draw", [](StillStage& s) { s.stage().random().uniform(); }},
      {"the clock read", [](StillStage& s) { s.stage().clock().now(); }},
      {"a log line", [](StillStage& s) { s.stage().log("hello"); }},
      {"a new frame rate", [](StillStage& s) { s.stage().set_frame_rate(30); }},
      {"a new alignment", [](StillStage& s) { s.stage().set_align(Align::top); }},
      {"a new input mode", [](StillStage& s) { s.stage().input().set_mode(InputMode::gesture); }},
      {"a press",
       [](StillStage& s) {
         s.stage().input().press({150, 150});
       }},
      {"a key", [](StillStage& s) { s.stage().input().key("back"); }},
      {"a focus loss", [](StillStage& s) { s.stage().focus().lost(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StillStage s;
    s.wait(40);
    ASSERT_TRUE(s.stage().still());
    c.change(s);
    EXPECT_FALSE(s.stage().still());
    EXPECT_EQ(s.stage().next_wake_ms(), s.stage().next_frame_ms());
    const int run = s.frames_run;
    s.wait(40);
    EXPECT_EQ(s.frames_run, run + 1);
  }
}

// A per-frame check that changes something, or reaches past the stage, in every frame keeps
// the stage awake for as long as it does.
TEST(StillStage, ACheckThatChangesSomethingEveryFrameKeepsTheStageAwake) {
  struct Case {
    const char* what;
    std::function<void(StillStage&)> each_frame;
  };
  const Case cases[] = {
      {"moves a clip", [](StillStage& s) { s.pose().set_x(s.pose().x() + 1); }},
      {"moves a play head to where it stands", [](StillStage& s) { s.loop().goto_and_stop(1); }},
      {"reads the clock", [](StillStage& s) { (void)s.stage().clock().now(); }},
      {"draws a random number", [](StillStage& s) { (void)s.stage().random().uniform(); }},
      {"starts a sound", [](StillStage& s) { s.stage().sound().play("BEEP", 0, 0); }},
      {"sets a delayed call", [](StillStage& s) { s.stage().after(10, nullptr, [] {}); }},
      {"writes a log line", [](StillStage& s) { s.stage().log("tick"); }},
      {"says its own state moved on", [](StillStage& s) { s.stage().note_change(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StillStage s;
    s.stage().handlers().on(Kind::check, "each_frame", nullptr,
                            [&](const Event&) { c.each_frame(s); });
    s.wait(4000);
    EXPECT_FALSE(s.stage().still());
    EXPECT_EQ(s.frames_run, 100);
  }
}

TEST(StillStage, AnAccelerometerReadingWakesItOnlyWhereAHandlerHearsIt) {
  StillStage s;
  s.wait(40);
  ASSERT_TRUE(s.stage().still());
  s.stage().input().accelerometer(0, 1, 0);
  EXPECT_TRUE(s.stage().still()) << "a reading nobody hears";
  std::vector<double> heard;
  s.stage().handlers().on(Kind::accel, "tilt", nullptr,
                          [&](const Event& e) { heard.push_back(e.ay); });
  s.wait(80);
  ASSERT_TRUE(s.stage().still());
  s.stage().input().accelerometer(0, 1, 0);
  EXPECT_FALSE(s.stage().still());
  EXPECT_EQ(heard, std::vector<double>{1});
  const int run = s.frames_run;
  s.wait(40);
  EXPECT_EQ(s.frames_run, run + 1);
}

TEST(StillStage, ChangesThatChangeNothingLeaveItStill) {
  StillStage s;
  s.pose().set_x(5);
  s.wait(40);
  ASSERT_TRUE(s.stage().still());
  s.pose().set_x(5);                            // the value it has, already taken from the keys
  s.loop().stop();                              // stopped already
  s.stage().handlers().off(Kind::tap, "none");  // nothing to remove
  s.stage().set_frame_rate(s.stage().frame_rate());
  s.stage().input().move({1, 1});  // no finger is down
  s.stage().input().release({1, 1});
  EXPECT_TRUE(s.stage().still());
  // A check that only looks changes nothing either.
  s.stage().handlers().on(Kind::check, "look", nullptr,
                          [&](const Event&) { (void)s.loop().current_frame(); });
  s.wait(40);
  const int run = s.frames_run;
  s.wait(1000);
  EXPECT_EQ(s.frames_run, run);
}

TEST(StillStage, ATimerWakesTheStageAtItsTimeAndTheFrameAfterItRuns) {
  StillStage s;
  std::vector<double> fired;
  s.stage().after(5010, nullptr, [&] {
    fired.push_back(s.fx.clock.now());
    s.pose().set_x(1);
  });
  s.wait(80);  // the frame after the call was set runs; the next changes nothing
  ASSERT_TRUE(s.stage().still());
  EXPECT_EQ(s.stage().next_wake_ms(), 5010);
  const int run = s.frames_run;
  s.wait(4000);
  EXPECT_EQ(s.frames_run, run);
  s.wait(1000);  // to 5080: the call at 5010, the frame at 5040 after its change; 5080 passes
  EXPECT_EQ(fired, std::vector<double>{5010});
  EXPECT_EQ(s.frames_run, run + 1);
  EXPECT_TRUE(s.stage().still());
}

TEST(StillStage, AStoppedTimerOrACallWhoseOwnerHasGoneWakesNothing) {
  StillStage s;
  Timer timer(s.fx.clock, nullptr, 3000, [] {});
  timer.start();
  s.stage().after(2000, s.loop().shared_from_this(), [] {});
  s.wait(80);
  EXPECT_EQ(s.stage().next_wake_ms(), 2000);
  detail::ClipDetail::remove(s.loop());  // as when the main timeline leaves the scene
  timer.stop();
  s.wait(80);
  ASSERT_TRUE(s.stage().still());
  EXPECT_TRUE(std::isinf(s.stage().next_wake_ms()));
  const int run = s.frames_run;
  s.wait(5000);
  EXPECT_EQ(s.frames_run, run);
}

TEST(StillStage, AnInputWakesTheStageAndItsHandlerRunsInTheNextFrame) {
  StillStage s;
  std::vector<std::string> got;
  s.pose().on(Kind::touch_begin, "touch", [&](const Event&) {
    s.pose().on(Kind::check, "after_touch", [&](const Event&) { got.push_back("checked"); });
  });
  s.wait(80);
  ASSERT_TRUE(s.stage().still());
  s.wait(3000);
  s.stage().input().press({150, 150});
  EXPECT_FALSE(s.stage().still());
  EXPECT_EQ(s.stage().next_wake_ms(), s.stage().next_frame_ms());
  s.wait(40);
  EXPECT_EQ(got, std::vector<std::string>{"checked"});
}

// The reference keeps its stage awake with a check that reads the clock, so that every frame
// runs one by one; the other passes over the frames of its still stretch.
TEST(StillStage, FramesPassedOverLeaveTheSameFramesAtTheSameTimesAsFramesRun) {
  for (double fps : {25.0, 35.0, 60.0}) {
    SCOPED_TRACE(fps);
    Entries entries[2];
    uint64_t ticks[2];
    int frames_run[2];
    for (int awake = 0; awake < 2; ++awake) {
      g_entries = &entries[awake];
      StillStage s;
      s.stage().set_frame_rate(fps);
      if (awake)
        s.stage().handlers().on(Kind::check, "awake", nullptr,
                                [&](const Event&) { s.stage().clock(); });
      // Stopped for ten seconds, then played by a timer off the frame grid; the rate changed
      // by a timer while still, which places the next frame after the last one passed over;
      // then played again between frames, as a handler would.
      s.stage().after(10013, nullptr, [&] { s.loop().play(); });
      s.stage().after(11007, nullptr, [&] { s.stage().set_frame_rate(fps * 2); });
      s.wait(12345.5);
      s.loop().play();
      s.wait(500);
      ticks[awake] = s.stage().current_tick();
      frames_run[awake] = s.frames_run;
      g_entries = nullptr;
    }
    EXPECT_EQ(entries[0].size(), 1u + 10u + 10u);  // frame 1 at its making, then two passes
    EXPECT_EQ(entries[0], entries[1]);
    EXPECT_EQ(ticks[0], ticks[1]);
    EXPECT_EQ(static_cast<uint64_t>(frames_run[1]), ticks[1]);
    EXPECT_LT(frames_run[0], frames_run[1] / 10);
  }
}

}  // namespace
}  // namespace selvora
