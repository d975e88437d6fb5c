// What a backend's loop relies on: shots drawn beside the stage's own drawing, and the time of the
// next display frame to sleep until.

#include <gtest/gtest.h>

#include <functional>

#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::StageFixture;

const char* kTimelines = R"({"symbols": {
  "main": {"frames": 4, "children": [
    {"name": "a", "symbol": "box", "from": 1, "to": 4, "keys": [{"frame": 1, "x": 10}]},
    {"name": "b", "symbol": "box", "from": 1, "to": 4, "keys": [{"frame": 1, "x": 20}]}]},
  "box": {"frames": 1, "art": "box.svg"}
}})";

struct Recording : Renderer {
  std::vector<std::string> calls;
  void begin_frame(Align align) override {
    calls.push_back(align == Align::top ? "begin top" : "begin bottom");
  }
  void draw_art(const std::string& art, const Rect&, const Affine& m, double) override {
    calls.push_back(art + "@" + std::to_string(static_cast<int>(m.tx)));
  }
  void end_frame() override { calls.push_back("end"); }
};

TEST(StageDrawing, AShotDrawsThePresentFrameAndLeavesTheStagesOwnDrawingAlone) {
  StageFixture fx(kTimelines);
  Recording own, shot;
  Stage& stage = fx.start({.renderer = &own});
  ASSERT_EQ(stage.frames_drawn(), 1u);
  own.calls.clear();

  stage.set_align(Align::top);
  stage.draw_on(shot);
  EXPECT_EQ(shot.calls, (std::vector<std::string>{"begin top", "box.svg@10", "box.svg@20", "end"}));
  EXPECT_EQ(stage.frames_drawn(), 1u);
  stage.draw(false);  // nothing moved since the stage's own last frame
  EXPECT_TRUE(own.calls.empty());

  stage.main().child("a")->set_x(30);
  stage.draw(false);
  EXPECT_EQ(own.calls, (std::vector<std::string>{"begin top", "box.svg@30", "box.svg@20", "end"}));
  EXPECT_EQ(stage.frames_drawn(), 2u);
}

// A clip that moves every frame, and a per-frame check that notes where each frame's logic left it.
const char* kMoving = R"({"symbols": {
  "main": {"frames": 4, "children": [
    {"name": "a", "symbol": "box", "from": 1, "to": 4, "keys": [
      {"frame": 1, "x": 10}, {"frame": 2, "x": 20}, {"frame": 3, "x": 30}, {"frame": 4, "x": 40}]}]},
  "box": {"frames": 1, "art": "box.svg"}
}})";

// A loop that wakes late (a slow frame, a busy machine) runs the logic of every frame it missed,
// in order, and draws only the latest of them: it never goes on drawing a backlog.
TEST(StageDrawing, ALateCallerRunsEveryFramesLogicAndDrawsOnlyTheLatest) {
  struct Case {
    const char* what;
    std::function<void(Stage&)> play;
    std::vector<int> logic_x;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {"ten frames late",
       [](Stage& s) { s.advance_to(400); },
       {20, 30, 40, 10, 20, 30, 40, 10, 20, 30},
       {"begin bottom", "box.svg@30", "end"}},
      {"input at its own moment, then the loop",
       [](Stage& s) {
         s.play_to(130);  // an input lands here: three frames run, none drawn
         s.advance_to(250);
       },
       {20, 30, 40, 10, 20, 30},
       {"begin bottom", "box.svg@30", "end"}},
      {"frame by frame",
       [](Stage& s) { s.run_frames(3); },
       {20, 30, 40},
       {"begin bottom", "box.svg@20", "end", "begin bottom", "box.svg@30", "end", "begin bottom",
        "box.svg@40", "end"}},
      {"on time, nothing due", [](Stage& s) { s.advance_to(39); }, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageFixture fx(kMoving);
    Recording drawn;
    Stage& stage = fx.start({.renderer = &drawn});
    drawn.calls.clear();
    std::vector<int> logic_x;
    stage.main().on(Kind::check, "note", [&](const Event&) {
      logic_x.push_back(static_cast<int>(stage.main().child("a")->x()));
    });
    c.play(stage);
    EXPECT_EQ(logic_x, c.logic_x);
    EXPECT_EQ(drawn.calls, c.drawn);
    drawn.calls.clear();
    stage.draw_latest();  // the latest frame is drawn once
    EXPECT_TRUE(drawn.calls.empty());
  }
}

TEST(StageDrawing, NextFrameFollowsTheFrameRate) {
  StageFixture fx(kTimelines);
  Stage& s = fx.start();
  EXPECT_DOUBLE_EQ(s.next_frame_ms(), 40);
  s.advance_to(50);
  EXPECT_DOUBLE_EQ(s.next_frame_ms(), 80);
  s.set_frame_rate(50);  // the next frame follows the last one at the new rate
  EXPECT_DOUBLE_EQ(s.next_frame_ms(), 60);
  s.advance_to(60);
  EXPECT_DOUBLE_EQ(s.next_frame_ms(), 80);
}

}  // namespace
}  // namespace selvora
