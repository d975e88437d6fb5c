// The runtime's play-head rules: goto semantics, script order, children kept or made fresh.

#include <gtest/gtest.h>

#include "stage_fixture.hpp"

namespace selvora {
namespace {

using testing::StageFixture;

// main: 10 frames in two scenes; `kid` stands on frames 1-5 (one entry), `other` on 3-4 and
// again on 6-8 (two entries, so a fresh instance each time), `late` on frame 9.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 10,
    "scenes": [{"name": "A", "frame": 1}, {"name": "B", "frame": 6}],
    "labels": [{"name": "here", "frame": 3}, {"name": "here", "frame": 7},
               {"name": "end", "frame": 10}],
    "children": [
      {"name": "kid", "symbol": "counter", "from": 1, "to": 5},
      {"name": "other", "symbol": "counter", "from": 3, "to": 4},
      {"name": "other", "symbol": "counter", "from": 6, "to": 8},
      {"name": "late", "symbol": "counter", "from": 9, "to": 9,
       "keys": [{"frame": 1, "x": 5, "rotation": 90}]}]},
  "counter": {"frames": 4, "art": "box.svg", "hit": [0, 0, 10, 10]}
}})";

// Records every script run as "clip:frame".
struct Log {
  std::vector<std::string> runs;
  std::string joined() const {
    std::string s;
    for (const auto& r : runs) s += (s.empty() ? "" : " ") + r;
    return s;
  }
};
Log* g_log = nullptr;

struct Recorder : Behaviour {
  explicit Recorder(Clip& c) : Behaviour(c) {
    for (int f = 1; f <= c.total_frames(); ++f)
      on_frame(f, [this, f] {
        g_log->runs.push_back((self().name().empty() ? "main" : self().name()) + ":" +
                              std::to_string(f));
      });
  }
};

struct TimelineTest : ::testing::Test {
  TimelineTest() : fx(kTimelines, make()) { g_log = &log; }
  static Behaviours make() {
    Behaviours b;
    b.add<Recorder>("main");
    b.add<Recorder>("counter");
    return b;
  }
  Log log;
  StageFixture fx;
};

TEST_F(TimelineTest, StartRunsChildrenFirstFrameBeforeTheParentsScript) {
  fx.start();
  EXPECT_EQ(log.joined(), "kid:1 main:1");
  EXPECT_EQ(fx.lines(), "0 scene 1 A\n");
}

TEST_F(TimelineTest, TickAdvancesParentBeforeChildrenAndFreshChildrenWait) {
  Stage& s = fx.start();
  log.runs.clear();
  s.run_frames(2);  // main 2, kid 2; main 3 makes `other` fresh (its frame 1 runs), kid 3
  EXPECT_EQ(log.joined(), "main:2 kid:2 other:1 main:3 kid:3");
  s.run_frames(1);
  EXPECT_EQ(fx.main().child("other")->current_frame(), 2);
}

TEST_F(TimelineTest, GotoRunsTheTargetScriptBeforeReturningAndSkipsFramesBetween) {
  Stage& s = fx.start();
  log.runs.clear();
  fx.main().goto_and_stop(5);
  EXPECT_EQ(log.joined(), "main:5");  // frames 2-4 run nothing; `other` was never made
  EXPECT_FALSE(fx.main().playing());
  log.runs.clear();
  fx.main().goto_and_stop(5);  // a goto to the frame it stands on runs it again
  EXPECT_EQ(log.joined(), "main:5");
  s.run_frames(3);
  EXPECT_EQ(fx.main().current_frame(), 5);
}

TEST_F(TimelineTest, ChildrenKeptOnOneEntryAndFreshOnAnother) {
  fx.start();
  Clip* kid = fx.main().child("kid");
  kid->stop();
  kid->goto_and_stop(3);
  fx.main().goto_and_stop(4);
  EXPECT_EQ(fx.main().child("kid"), kid);
  EXPECT_EQ(kid->current_frame(), 3);
  auto other = fx.main().child("other")->weak_from_this();
  fx.main().goto_and_stop("B", 1);  // the first entry of `other` ends, and `kid` with it
  EXPECT_TRUE(other.expired() || !other.lock()->alive());
  EXPECT_EQ(fx.main().child("kid"), nullptr);
  Clip* fresh = fx.main().child("other");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->current_frame(), 1);
}

TEST_F(TimelineTest, ScenesAndLabelsResolveInTheCurrentScene) {
  fx.start();
  fx.main().goto_and_stop("here");
  EXPECT_EQ(fx.main().current_frame(), 3);
  fx.main().goto_and_stop("B", 1);
  EXPECT_EQ(fx.main().current_frame(), 6);
  EXPECT_EQ(fx.main().current_label(), "");  // scene B has no label at or before frame 6
  fx.main().goto_and_stop("here");
  EXPECT_EQ(fx.main().current_frame(), 7);
  EXPECT_EQ(fx.main().frame_label(), "here");
  fx.main().goto_and_stop(4);  // a bare frame of scene B
  EXPECT_EQ(fx.main().current_frame(), 9);
  EXPECT_EQ(fx.main().scene_frame(), 4);
  EXPECT_EQ(fx.main().current_label(), "here");
  EXPECT_EQ(fx.main().frame_label(), "");
  fx.main().goto_and_stop("nowhere");  // logged, not moved
  EXPECT_EQ(fx.main().current_frame(), 9);
  EXPECT_NE(fx.lines().find("log goto: main has no label nowhere"), std::string::npos);
  EXPECT_NE(fx.lines().find("0 scene 1 B"), std::string::npos);
}

TEST_F(TimelineTest, KeysPlaceChildrenUntilCodeTakesAProperty) {
  fx.start();
  fx.main().goto_and_stop("B", 4);
  Clip* late = fx.main().child("late");
  EXPECT_DOUBLE_EQ(late->x(), 5);
  EXPECT_DOUBLE_EQ(late->rotation(), 90);
  late->set_x(40);
  fx.main().goto_and_stop("B", 4);
  EXPECT_DOUBLE_EQ(late->x(), 40);
}

TEST_F(TimelineTest, PlayingClipsWrapPastTheirLastFrame) {
  Stage& s = fx.start();
  Clip* kid = fx.main().child("kid");
  fx.main().stop();
  s.run_frames(4);
  EXPECT_EQ(kid->current_frame(), 1);
}

// A frame script that moves the play head back to its own frame forever is cut, not a crash.
struct Runaway : Behaviour {
  explicit Runaway(Clip& c) : Behaviour(c) {
    on_frame(2, [this] { self().goto_and_play(2); });
  }
};

TEST(Timeline, RunawayGotoChainIsCut) {
  Behaviours b;
  b.add<Runaway>("main");
  StageFixture fx(R"({"symbols": {"main": {"frames": 3}}})", std::move(b));
  fx.start();
  fx.main().goto_and_play(2);
  EXPECT_NE(fx.lines().find("chain of play-head moves too deep"), std::string::npos);
}

}  // namespace
}  // namespace selvora
