// Timers, delayed calls, tweens, frame rate and focus pairs on the virtual clock.

#include <gtest/gtest.h>

#include "runtime/clip_detail.hpp"
#include "runtime/script/scripted_sound.hpp"
#include "runtime/tween.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::StageFixture;

// The tree spans all 100 frames of the main timeline, so it stays on stage while the tests advance
// the clock, until a test removes it.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 100, "children": [{"name": "tree", "symbol": "tree", "from": 1, "to": 100}]},
  "tree": {"frames": 1, "hit": [0, 0, 10, 10]}
}})";

struct ServicesTest : ::testing::Test {
  ServicesTest() : fx(kTimelines) { fx.start(); }
  Stage& stage() { return *fx.stage; }
  std::shared_ptr<Clip> tree() { return fx.main().child("tree")->shared_from_this(); }
  StageFixture fx;
  std::vector<std::string> got;
  // Records the name with the clock time at which the callback runs, not the time it was made, so
  // "b@500" checks order and timing at once.
  std::function<void()> note(const std::string& what) {
    return [this, what] { got.push_back(what + "@" + std::to_string(int(stage().clock().now()))); };
  }
};

TEST_F(ServicesTest, TimersFireOnceAtTheirTimeInStartOrderAndRestartZeroes) {
  Timer a(stage().clock(), nullptr, 500, note("a"));
  Timer b(stage().clock(), nullptr, 500, note("b"));
  // Both timers are due at 500. Starting b first, against the order of construction, shows that
  // ties follow the start order.
  b.start();
  a.start();
  stage().advance_to(300);
  a.start();  // running: keeps its time
  stage().advance_to(499);
  EXPECT_TRUE(got.empty());
  stage().advance_to(2000);
  EXPECT_EQ(got, (std::vector<std::string>{"b@500", "a@500"}));
  got.clear();
  a.start();  // 2000
  stage().advance_to(2400);
  a.restart();  // stop, zero, start: due at 2900
  stage().advance_to(2899);
  EXPECT_TRUE(got.empty());
  stage().advance_to(3000);
  EXPECT_EQ(got, (std::vector<std::string>{"a@2900"}));
  // Started at 3000 and stopped at once, it must not fire by 5000, so the list still holds just
  // "a@2900".
  a.start();
  a.stop();
  stage().advance_to(5000);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(ServicesTest, ATimerHandlerMayDropItsTimer) {
  auto timer = std::make_unique<Timer>(stage().clock(), nullptr, 100, nullptr);
  // The handler is set after construction because it refers to the variable that owns the timer.
  // Its captures are still used after the reset, so the timer must keep the running function alive
  // until it returns.
  timer->set_handler([&] {
    timer.reset();           // the set-up of a scene drops the timers of the one before
    got.push_back("fired");  // the handler still runs on after that
  });
  timer->start();
  stage().advance_to(200);
  EXPECT_EQ(got, (std::vector<std::string>{"fired"}));
  EXPECT_EQ(timer, nullptr);
}

TEST_F(ServicesTest, DelayedCallsDieWithTheirOwnerAndCanBeCancelled) {
  stage().after(100, tree(), note("owned"));
  auto cancelled = stage().after(100, nullptr, note("cancelled"));
  stage().after(100, nullptr, note("free"));
  cancelled->cancelled = true;
  detail::ClipDetail::remove(*tree());
  stage().advance_to(200);
  EXPECT_EQ(got, (std::vector<std::string>{"free@100"}));
}

TEST_F(ServicesTest, FramesFollowTheRateAndARateChangeTakesEffectAtOnce) {
  int frames = 0;
  fx.main().on(Kind::check, "count", [&](const Event&) { ++frames; });
  stage().advance_to(1000);
  // The starting rate gives a frame every 40 ms, so 1000 ms hold 25; at 35 a second the next 1000
  // ms add 35.
  EXPECT_EQ(frames, 25);
  stage().set_frame_rate(35);
  stage().advance_to(2000);
  EXPECT_EQ(frames, 25 + 35);
  EXPECT_NE(fx.lines().find("1000 fps 35"), std::string::npos);
}

TEST_F(ServicesTest, TweenEasesToItsEndAndReportsItsFinish) {
  stage().set_frame_rate(50);  // a frame every 20 ms
  Tween t(stage(), tree(), Property::rotation, 10, -10, 0.2);
  t.on_finish(note("done"));
  stage().advance_to(stage().clock().now() + 100);  // half way: quadratic ease-in-out gives 0
  EXPECT_NEAR(tree()->rotation(), 0, 1e-9);
  stage().advance_to(stage().clock().now() + 60);  // t = 0.8 eases to 0.92
  // In its second half the ease is 1 - 2(1 - t)², so t = 0.8 gives 1 - 2 × 0.04 = 0.92 and a
  // rotation of 10 - 18.4 = -8.4.
  EXPECT_NEAR(tree()->rotation(), 10 - 20 * 0.92, 1e-9);
  // This goes 60 ms beyond the tween's 200 ms, to show that the value stays at its end and the
  // finish is reported once.
  stage().advance_to(stage().clock().now() + 100);
  EXPECT_DOUBLE_EQ(tree()->rotation(), -10);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_FALSE(t.running());
}

TEST_F(ServicesTest, TweenStopContinueAndRestart) {
  Tween t(stage(), tree(), Property::x, 0, 100, 0.4);
  stage().advance_to(200);
  t.stop();
  const double held = tree()->x();
  stage().advance_to(600);
  EXPECT_DOUBLE_EQ(tree()->x(), held);
  t.continue_to(0, 0.2);  // from where it stands
  stage().advance_to(900);
  EXPECT_DOUBLE_EQ(tree()->x(), 0);
  t.restart();  // from its start value again, towards its present end
  // Continuing made the held value the new start, so restarting jumps there and not to the 0 of
  // the constructor.
  EXPECT_DOUBLE_EQ(tree()->x(), held);
}

TEST_F(ServicesTest, FocusPairsRunInRegistrationOrderOnceEach) {
  stage().focus().add("A", note("lost A"), note("back A"));
  stage().focus().add("B", note("lost B"), note("back B"));
  stage().focus().add("A", note("lost A2"), note("back A2"));  // already there: no effect
  stage().focus().lost();
  stage().focus().remove("A");
  stage().focus().remove("missing");
  stage().focus().back();
  // The second "A" neither replaced the first nor ran beside it, and removing a missing name did
  // nothing. With A gone before back(), B alone answers.
  EXPECT_EQ(got, (std::vector<std::string>{"lost A@0", "lost B@0", "back B@0"}));
}

TEST_F(ServicesTest, AFocusPairRemovedByAnEarlierOneDuringDeliveryDoesNotRun) {
  stage().focus().add(
      "first", [&] { stage().focus().remove("second"); }, nullptr);
  stage().focus().add("second", note("second"), nullptr);
  // The first pair removes the second while the delivery is still going through the pairs, so the
  // list must bear changes during its own walk.
  stage().focus().lost();
  EXPECT_TRUE(got.empty());
}

TEST_F(ServicesTest, SoundPositionsFollowTheClockWithinEachPass) {
  SoundPlayer& s = stage().sound();
  // At 250 the position is 100 + 250 = 350. At 400 the first pass of 300 ms is over and 100 ms of
  // the second have run, so it is 100 + 100 = 200.
  const ChannelId loop = s.play("LOOP", 100, 2);  // passes of 300 ms from 100 to 400
  stage().advance_to(250);
  EXPECT_DOUBLE_EQ(s.position(loop), 100 + 250);
  stage().advance_to(400);
  EXPECT_DOUBLE_EQ(s.position(loop), 100 + 100);  // second pass
  stage().advance_to(950);
  EXPECT_FALSE(s.playing(loop));
  EXPECT_DOUBLE_EQ(s.position(loop), 400);  // finished: its length
  const ChannelId beep = s.play("BEEP", 0, 0);
  stage().advance_to(1200);
  s.stop(beep);
  stage().advance_to(1500);
  // Started at 950 and stopped at 1200, it stays at 250 although the clock has moved on another
  // 300 ms.
  EXPECT_DOUBLE_EQ(s.position(beep), 250);  // keeps where it stopped
  // An unknown sound name yields kNoChannel instead of a channel.
  EXPECT_EQ(s.play("NOPE", 0, 0), kNoChannel);
}

// A virtual year of a sound every few seconds holds no more channels than its first minute.
TEST_F(ServicesTest, EndedSoundsAreForgottenSoALongPlayHoldsFewChannels) {
  EventSink quiet;
  Clock clock;
  ScriptedSound s(fx.library, clock, quiet);
  const ChannelId music = s.play("LOOP", 0, 10000000);  // sounds all the while
  double now = 0;
  ChannelId beep = kNoChannel;
  for (int i = 0; i < 200000; ++i) {
    beep = s.play(i % 3 ? "BEEP" : "LOOP", 0, 0);
    if (i % 7 == 0) s.stop(beep);
    now += 2500;
    clock.set_now(now);
  }
  EXPECT_LE(s.held(), 3u);
  EXPECT_TRUE(s.playing(music));
  EXPECT_DOUBLE_EQ(s.position(beep), fx.library.sounds.at("BEEP").length_ms);  // the last: kept
}

}  // namespace
}  // namespace selvora
