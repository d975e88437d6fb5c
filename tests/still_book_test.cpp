// The book's still screens: the tree left alone passes its frames over until its idle timer or a
// touch, and plays the same as with every frame run; so does the phone credits page, whose drag
// keeps a history of its own.

#include "book/places_ahead.hpp"
#include "tree_fixture.hpp"

namespace selvora {
namespace {

using testing::TreeFixture;

// A check that reads the clock: every frame of its stage runs, as if no stage were ever still.
void keep_awake(Stage& stage) {
  stage.handlers().on(Kind::check, "awake", nullptr,
                      [&stage](const Event&) { (void)stage.clock().now(); });
}

TEST(TreeStill, TheUntouchedTreeIsStillUntilItsIdleTimer) {
  TreeFixture fx;
  fx.wait(1000);  // the scene's entrance
  EXPECT_TRUE(fx.stage->still());
  EXPECT_EQ(fx.stage->next_wake_ms(), 8000);  // the idle timer, started by the set-up at 0
  fx.wait(6999);
  EXPECT_EQ(fx.stage->main().current_scene(), "00_SELVORA");
  fx.wait(40);  // the idle timer hands over to the wind
  EXPECT_FALSE(fx.stage->still());
  EXPECT_EQ(fx.stage->main().current_label(), "albero_selvora_vento");
}

// The window asks in every turn of its loop where play may move next, reading the root state:
// a question that changes nothing.
TEST(TreeStill, AskingWherePlayMayMoveNextLeavesTheTreeStill) {
  TreeFixture fx;
  fx.wait(1000);
  ASSERT_TRUE(fx.stage->still());
  EXPECT_FALSE(places_ahead(*fx.stage).empty());
  EXPECT_TRUE(fx.stage->still());
}

TEST(TreeStill, ATouchWakesTheTreeAndItIsStillAgainOnceItsSwingHasEnded) {
  TreeFixture fx;
  fx.wait(1000);
  ASSERT_TRUE(fx.stage->still());
  const Point sky{700, 120};
  fx.stage->input().press(sky);
  EXPECT_FALSE(fx.stage->still());
  EXPECT_EQ(fx.stage->next_wake_ms(), fx.stage->next_frame_ms());
  fx.wait(100);
  fx.bend(20);  // as a drag leaves it
  fx.stage->input().release(sky);
  fx.wait(100);
  EXPECT_FALSE(fx.stage->still());  // the tree swings back
  EXPECT_NE(fx.at("albero_c.alberoTest")->rotation(), 0);
  fx.wait(5000);
  EXPECT_TRUE(fx.stage->still());
  EXPECT_EQ(fx.at("albero_c.alberoTest")->rotation(), 0);
}

// The tree untouched, then bent and released, untouched again through its idle timeout into the
// wind and back, then three taps on the trunk and the fall they bring: the same trace and the
// frames whether the still frames passed over or ran.
TEST(TreeStill, TheTreePlaysTheSameWhetherItsStillFramesPassOverOrRun) {
  std::string traces[2];
  int frames[2];
  uint64_t ticks[2];
  for (int awake = 0; awake < 2; ++awake) {
    TreeFixture fx;
    if (awake) keep_awake(*fx.stage);
    fx.wait(3000);
    fx.stage->input().press({380, 800});
    fx.stage->input().move({440, 800});
    fx.wait(700);
    fx.bend(25);
    fx.stage->input().release({440, 800});
    fx.wait(12000);
    for (int tap = 0; tap < 3; ++tap) fx.tap("TRONCO");
    fx.wait(4000);
    traces[awake] = fx.trace_text.str();
    frames[awake] = fx.stage->main().current_frame();
    ticks[awake] = fx.stage->current_tick();
  }
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(ticks[0], ticks[1]);
}

// The phone credits page with nothing behind it moving: the book on a phone on a virtual clock.
struct StillCredits {
  StillCredits() {
    for (const auto& e : load_book(SELVORA_CONTENT_DIR, library, behaviours)) ADD_FAILURE() << e;
    DeviceInfo phone;
    phone.screen_width = 640;
    phone.screen_height = 1136;
    world.make_stage(behaviours, {.device = phone, .fields = &root}).start();
  }
  Stage& stage() { return *world.stage; }
  void wait(double ms) { stage().advance_to(world.clock.now() + ms); }
  // Holding the maker's logo on the cover opens the page; the first touch stops its climb.
  void open_page() {
    wait(14000);
    const Rect logo = stage().bounds(*stage().find("zobbolo_logo"));
    stage().input().press({logo.x + logo.w / 2, logo.y + logo.h / 2});
    wait(2000);
    stage().input().release({384, 62});
    stage().input().press({384, 800});
    stage().input().release({384, 800});
    stop_all(stage().main());
  }
  // Stops every play head under the main timeline: what stands behind the page keeps still.
  static void stop_all(Clip& clip) {
    for (const auto& k : clip.children()) {
      k->stop();
      stop_all(*k);
    }
  }
  double text_y() { return stage().find("mc_credits_iphone")->y(); }

  Library library;
  Behaviours behaviours;
  testing::TempDir dir;
  RootState root;
  HeadlessWorld world{library, nullptr, dir.path};
};

// A fling, then the finger held still for half a second: the drag check's history of moves fills
// with the still frames' zeros, so the release leaves the text where it is. Were those frames
// passed over, the history would still hold the fling and the text would glide on.
TEST(StillCredits, AFingerHeldStillAfterAFlingLeavesTheTextStillOnRelease) {
  double y[2];
  for (int awake = 0; awake < 2; ++awake) {
    StillCredits c;
    c.open_page();
    if (awake) keep_awake(c.stage());
    c.wait(100);
    ASSERT_EQ(c.stage().still(), !awake);
    c.stage().input().press({384, 800});
    for (int i = 1; i <= 5; ++i) {
      c.stage().input().move({384, 800 - 12.0 * i});
      c.stage().run_frames(1);
    }
    c.wait(500);
    const double held = c.text_y();
    c.stage().input().release({384, 740});
    c.wait(2000);
    EXPECT_EQ(c.text_y(), held) << (awake ? "frames run" : "still frames passed over");
    EXPECT_EQ(c.stage().still(), !awake);
    y[awake] = c.text_y();
  }
  EXPECT_EQ(y[0], y[1]);
}

}  // namespace
}  // namespace selvora
