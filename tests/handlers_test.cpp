// Handler rules: attach once, detach harmlessly, die with the clip, survive removals during
// delivery; touch kinds per input mode; a touch on a part counts for the clip that holds it.

#include <gtest/gtest.h>

#include "runtime/clip_detail.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::StageFixture;

// `pose` (a named clip with a 100 x 100 area at 100,100) holds an anonymous `part` and a named
// `eye`; `cover` on frame 2 only lies over it.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 2, "children": [
    {"name": "pose", "symbol": "pose", "from": 1, "to": 2, "keys": [{"frame": 1, "x": 100, "y": 100}]},
    {"name": "cover", "symbol": "square", "from": 2, "to": 2, "keys": [{"frame": 1, "x": 100, "y": 100}]}]},
  "pose": {"frames": 1, "hit": [0, 0, 100, 100], "children": [
    {"symbol": "square", "from": 1, "keys": [{"frame": 1, "x": 50, "y": 50}]},
    {"name": "eye", "symbol": "dot", "from": 1, "keys": [{"frame": 1, "x": 10, "y": 10}]}]},
  "square": {"frames": 1, "hit": [0, 0, 50, 50]},
  "dot": {"frames": 1, "hit": [0, 0, 5, 5]}
}})";

// Starts a stage on the timelines above and gathers in `got` what the handlers report, so a test
// compares order as well as content. On the stage the pose covers 100 to 200 both ways, its eye
// 110 to 115 and its unnamed square 150 to 200; the points pressed below are chosen from these
// ranges.
struct HandlersTest : ::testing::Test {
  HandlersTest() : fx(kTimelines) { fx.start(); }
  // Looks the clip up by name at each call and dereferences the result, so call it only while main
  // still holds a child named `pose`.
  Clip& pose() { return *fx.main().child("pose"); }
  StageFixture fx;
  std::vector<std::string> got;
  // The handler keeps its own copy of the text but reaches `got` through the fixture. An event
  // that has no target leaves nothing after the @.
  Handler note(const std::string& what) {
    return [this, what](const Event& e) { got.push_back(what + "@" + e.target); };
  }
};

// A handler is known by its kind and name: the second attach under the same name is dropped and
// the first stays, hence "a" and not "b".
TEST_F(HandlersTest, AttachTwiceKeepsOneAndDetachingAnAbsentOneDoesNothing) {
  pose().on(Kind::tap, "KOALA_salto", note("a"));
  pose().on(Kind::tap, "KOALA_salto", note("b"));
  pose().off(Kind::tap, "nothing");
  fx.stage->input().press({160, 160});
  fx.stage->input().release({160, 160});
  EXPECT_EQ(got, (std::vector<std::string>{"a@pose"}));
  pose().off(Kind::tap, "KOALA_salto");
  fx.stage->input().press({160, 160});
  fx.stage->input().release({160, 160});
  EXPECT_EQ(got.size(), 1u);
}

// The eye has no handler of its own, so its touch reaches the pose's handler while the event still
// names the eye. The clip's touch_begin comes before the stage-wide press.
TEST_F(HandlersTest, TouchOnAPartCountsForItsClipAndPressNamesTheInnermost) {
  pose().on(Kind::touch_begin, "t", note("begin"));
  fx.stage->handlers().on(Kind::press, "down", nullptr, note("press"));
  fx.stage->input().press({112, 112});  // on `eye`
  fx.stage->input().release({112, 112});
  fx.stage->input().press({170, 170});  // on the anonymous square: the named clip holding it
  EXPECT_EQ(got, (std::vector<std::string>{"begin@eye", "press@eye", "begin@pose", "press@pose"}));
}

TEST_F(HandlersTest, InputModesDeliverTheirKinds) {
  struct Case {
    InputMode mode;
    std::vector<std::string> want;
  };
  // The order inside a list counts too: it is the order of delivery, not the order in which the
  // handlers are attached below.
  const Case cases[] = {
      {InputMode::touch, {"begin@pose", "press@pose", "release@pose", "tap@pose", "click@pose"}},
      {InputMode::gesture, {"press@pose", "release@pose", "click@pose"}},
  };
  pose().on(Kind::touch_begin, "b", note("begin"));
  pose().on(Kind::tap, "t", note("tap"));
  pose().on(Kind::click, "c", note("click"));
  fx.stage->handlers().on(Kind::press, "p", nullptr, note("press"));
  fx.stage->handlers().on(Kind::release, "r", nullptr, note("release"));
  for (const auto& c : cases) {
    got.clear();
    fx.stage->input().set_mode(c.mode);
    fx.stage->input().press({150, 150});
    fx.stage->input().release({150, 150});
    EXPECT_EQ(got, c.want);
  }
  // The stage begins in touch mode, so setting that mode first writes no line; the change to
  // gesture does.
  EXPECT_EQ(fx.lines(), "0 mode gesture\n");
}

TEST_F(HandlersTest, TapNeedsTheReleaseOnTheSameClip) {
  pose().on(Kind::tap, "t", note("tap"));
  fx.stage->input().press({150, 150});
  // 400,400 lies outside the pose's 100 to 200, so the press and the release do not make a tap.
  fx.stage->input().release({400, 400});
  EXPECT_TRUE(got.empty());
}

TEST_F(HandlersTest, HandlersDieWithTheirClipAndAHiddenClipGetsNoTouch) {
  pose().on(Kind::tap, "t", note("tap"));
  pose().set_visible(false);
  fx.stage->input().press({150, 150});
  fx.stage->input().release({150, 150});
  EXPECT_TRUE(got.empty());
  pose().set_visible(true);
  // A weak pointer remembers this very clip without owning it, so the test can still ask it about
  // its handlers once main no longer gives it out by name.
  auto old = pose().weak_from_this();
  fx.main().stop();
  fx.main().goto_and_stop(2);  // `pose` stays (same entry): its handler too
  EXPECT_TRUE(pose().has(Kind::tap, "t"));
  detail::ClipDetail::remove(pose());
  EXPECT_FALSE(old.lock()->has(Kind::tap, "t"));
}

TEST_F(HandlersTest, AHandlerThatRemovesClipsDuringDeliveryIsSafe) {
  // Both the eye's and the pose's handler would fire; the first takes the pose away.
  pose().child("eye")->on(Kind::touch_begin, "gone", [this](const Event&) {
    got.push_back("eye");
    // This takes away the pose and, with it, the eye whose handler is still running. Delivery has
    // to survive that and then pass over the pose's own handler, which would have added
    // "pose@eye".
    detail::ClipDetail::remove(pose());
  });
  pose().on(Kind::touch_begin, "late", note("pose"));
  fx.stage->input().press({112, 112});
  EXPECT_EQ(got, (std::vector<std::string>{"eye"}));
}

TEST_F(HandlersTest, StageHandlersDieWithTheirOwner) {
  // This shared pointer keeps the clip object alive to the end of the test, so what ends the stage
  // handler is the clip's removal and not the destruction of its owner.
  auto owner = pose().shared_from_this();
  fx.stage->handlers().on(Kind::press, "mouseDownHandler", owner, note("press"));
  EXPECT_TRUE(fx.stage->handlers().has(Kind::press, "mouseDownHandler"));
  detail::ClipDetail::remove(pose());
  fx.stage->input().press({10, 10});
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(fx.stage->handlers().has(Kind::press, "mouseDownHandler"));
}

TEST_F(HandlersTest, ChecksRunAfterScriptsInAttachOrderAndMayDetachThemselves) {
  fx.main().on(Kind::check, "first", [this](const Event&) {
    got.push_back("first");
    // Detaching in the middle of a delivery must not make it skip the next handler: "second" still
    // runs in the same frame, and alone in the frame after. A check has no target, hence the bare
    // @.
    fx.main().off(Kind::check, "first");
  });
  pose().on(Kind::check, "second", note("second"));
  fx.stage->run_frames(2);
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second@", "second@"}));
}

TEST_F(HandlersTest, GesturesOnlyInGestureMode) {
  fx.stage->handlers().on(Kind::swipe, "s", nullptr, [this](const Event& e) {
    got.push_back("swipe " + std::to_string(e.swipe_x) + " " + std::to_string(e.swipe_y));
  });
  fx.stage->handlers().on(Kind::pan, "p", nullptr, [this](const Event& e) {
    got.push_back("pan " + std::to_string(int(e.phase)) + " " + std::to_string(int(e.pan_y)));
  });
  // In touch mode even a swipe handed straight to the input reaches no handler.
  fx.stage->input().swipe(0, -1);
  EXPECT_TRUE(got.empty());
  fx.stage->input().set_mode(InputMode::gesture);
  // A quick upward drag of the finger is recognised as a swipe, with pans while it moves.
  fx.stage->input().press({400, 600});
  // One move from y 600 to 500 gives the pan of -100. The closing pan is back at 0, and the swipe
  // follows it with -1 for upward. The clock is not advanced between press and release, which
  // makes the drag a quick one.
  fx.stage->input().move({400, 500});
  fx.stage->input().release({400, 500});
  EXPECT_EQ(got, (std::vector<std::string>{"pan 0 0", "pan 1 -100", "pan 2 0", "swipe 0 -1"}));
}

TEST_F(HandlersTest, BackKeyDefaultRunsUnlessCancelled) {
  int defaults = 0;
  fx.stage->input().set_back_default([&] { ++defaults; });
  fx.stage->input().key("back");
  // With this handler attached the second key leaves the count at 1; the first had run the default
  // because nothing cancelled it.
  fx.stage->input().on_key("web", nullptr, [](KeyEvent& e) { e.prevent_default(); });
  fx.stage->input().key("back");
  EXPECT_EQ(defaults, 1);
}

TEST_F(HandlersTest, AKeyHandlerThatStopsTheEventKeepsItFromLaterOnes) {
  fx.stage->input().on_key("first", nullptr, [&](KeyEvent& e) {
    got.push_back("first");
    // "menu" goes on to both handlers in attach order; "back" ends here, so the list closes with
    // "first".
    if (e.key == "back") e.stop_propagation();
  });
  fx.stage->input().on_key("second", nullptr, [&](KeyEvent&) { got.push_back("second"); });
  fx.stage->input().key("menu");
  fx.stage->input().key("back");
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second", "first"}));
}

}  // namespace
}  // namespace selvora
