// The cover, home screen and descent of the real book: where their labels stand, the squirrels
// that sweep themselves away at the start, the grown-ups button on a 960-pixel screen, and the
// web page that the menu opens over the whole screen.

#include <gtest/gtest.h>

#include <sstream>

#include "book/book.hpp"
#include "book_suite.hpp"
#include "shell/cover_layouts.hpp"
#include "shell/squirrels.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

// A web view that keeps the rectangle it was opened at.
struct RecordingWeb : ScriptedWeb {
  using ScriptedWeb::ScriptedWeb;
  void open(const Rect& r, Handlers handlers) override {
    rect = r;
    ScriptedWeb::open(r, std::move(handlers));
  }
  Rect rect;
};

struct CoverBook : BookSuite<CoverBook> {
  // Launches the book on a screen of `width` x `height` pixels and plays to the phone home
  // (a second launch starts afresh, on the same clock).
  Stage& home_screen(int width, int height) {
    DeviceInfo device;
    device.screen_width = width;
    device.screen_height = height;
    device.dpi = 326;
    root = RootState{};
    world.make_stage(behaviours, {.device = device, .fields = &root, .web = &web}).start();
    stage->advance_to(clock.now() + 14000);
    EXPECT_EQ(stage->main().current_frame(), kPhoneCover.home);
    return *stage;
  }
  int label(const std::string& name) const {
    const Symbol& main = *library.symbol("main");
    const SceneDef* cover = main.scene_named("Copertina");
    return main.label_frame(name, cover->first, cover->last).value_or(0);
  }

  testing::TempDir dir;
  std::ostringstream out;
  HeadlessWorld world{library, &out, dir.path};
  Clock& clock = world.clock;
  RecordingWeb web{world.events()};
  RootState root;
  std::unique_ptr<Stage>& stage = world.stage;
};

// Playing on from the web pages' label reaches the wind and then the home frame; the descent
// passes the button mark, the start tune, the squirrels' restart and the move to the tree in turn.
TEST_F(CoverBook, LabelsStandWhereTheFrameScriptsNeedThem) {
  for (const CoverLayout* l : kCoverLayouts) {
    SCOPED_TRACE(l->home_label);
    EXPECT_EQ(label(l->home_label), l->home);
    EXPECT_GT(label(l->exit_label), l->cover_music);
    EXPECT_LT(label(l->exit_label), l->wind_ready);
    EXPECT_EQ(l->wind_ready + 1, l->home);
    EXPECT_GT(label(l->descent_label), l->home);
    EXPECT_LT(label(l->descent_label), l->home_button_mark);
    EXPECT_LE(l->home_button_mark, l->start_tune);
    if (l->squirrels_restart) {
      EXPECT_LT(l->start_tune, l->squirrels_restart);
      EXPECT_LT(l->squirrels_restart, l->to_tree);
    }
    EXPECT_LT(l->start_tune, l->to_tree);
  }
  for (const char* cls : {"scoiattolo_copertina_30", "scoiattolo_salto_31"}) {
    const Symbol& squirrel = *library.symbol(cls);
    EXPECT_GT(squirrel.label_frame(kSweepLabel, 1, squirrel.frames).value_or(0),
              kLastSweepableFrame)
        << cls;
  }
}

TEST_F(CoverBook, OnlySquirrelsNotYetPastFrameThirtySweepThemselvesAway) {
  Stage& s = home_screen(640, 1136);
  Clip& squirrels = *s.main().child(kPhoneCover.squirrels);
  squirrels.goto_and_play("scoia_2");  // scoia_2 jumps; the others sit
  s.run_frames(40);
  std::map<std::string, int> before;
  for (const char* name : kSquirrelNames) before[name] = squirrels.child(name)->current_frame();
  ASSERT_GT(before["scoia_2"], kLastSweepableFrame);
  s.input().swipe(0, -1);
  for (const char* name : kSquirrelNames) {
    Clip& squirrel = *squirrels.child(name);
    if (before[name] > kLastSweepableFrame)
      EXPECT_EQ(squirrel.current_frame(), before[name]) << name;
    else
      EXPECT_EQ(squirrel.frame_label(), kSweepLabel) << name;
  }
  EXPECT_FALSE(squirrels.playing());
}

TEST_F(CoverBook, TheGrownUpsButtonStandsByHandOnlyOnA960PixelScreen) {
  Clip* inside = home_screen(640, 960).main().find("grandiButton.grandiButton_inside");
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->x(), 50);
  EXPECT_EQ(inside->y(), 180);

  inside = home_screen(640, 1136).main().find("grandiButton.grandiButton_inside");
  ASSERT_NE(inside, nullptr);
  EXPECT_NEAR(inside->y(), 258 - root.bottoneMoreAppsY, 1e-9);  // moved up from its content's y
}

// The view is 768 wide and as high as the screen's proportions make it; the web-view size fields
// say the same.
TEST_F(CoverBook, TheWebPageFillsTheScreen) {
  const struct {
    int width, height;
    double page_height;
  } cases[] = {{640, 1136, 1363.2}, {768, 1024, 1024}, {1242, 2208, 1365.3333}};
  for (const auto& c : cases) {
    Stage& s = home_screen(c.width, c.height);
    root.stagefullScreenWidth = root.stagefullScreenHeight = 0;
    Clip* grown_ups = s.main().child("grandiButton");
    ASSERT_NE(grown_ups, nullptr);
    const Rect r = s.bounds(*grown_ups);
    s.input().press({r.x + r.w / 2, r.y + r.h / 2});
    s.input().release({r.x + r.w / 2, r.y + r.h / 2});
    ASSERT_EQ(s.main().current_scene(), "MOREAPPS");
    EXPECT_EQ(web.rect.x, 0);
    EXPECT_EQ(web.rect.y, 0);
    EXPECT_EQ(web.rect.w, 768);
    EXPECT_NEAR(web.rect.h, c.page_height, 0.0001) << c.height;
    EXPECT_EQ(root.stagefullScreenWidth, 768);
    EXPECT_NEAR(root.stagefullScreenHeight, c.page_height, 0.0001) << c.height;
  }
}

}  // namespace
}  // namespace selvora
