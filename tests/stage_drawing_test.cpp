// What a backend's loop relies on: shots drawn beside the stage's own drawing, and the time of the
// next display frame to sleep until.

#include <gtest/gtest.h>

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
