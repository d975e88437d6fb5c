// The credits pages' and the grown-ups gate's own rules: how a pan is classified, which frame of
// the strip asks for which direction, the phone text's scrolling, the store page for each
// platform, and where their labels must stand.

#include <gtest/gtest.h>

#include "content_fixture.hpp"
#include "shell/credits/credits_links.hpp"
#include "shell/credits/phone_scroll.hpp"
#include "shell/gate/gate_direction.hpp"

namespace selvora {
namespace {

// Checks the rules behind the gate and the credits pages as plain functions and a small scrolling
// object, without a stage; the label test at the end loads the book's content. A pan has to pass
// 20 units, so 21 counts and 20 leaves the previous direction standing; when both axes pass, the
// horizontal one wins, even for 25 across and 30 down. The scrolling tests keep the text's
// position in their own y, which PhoneScroll changes, and follow a touch in order: press, drags,
// release, then inertia once per step.
TEST(GateDirection, APanReportPassingTwentyUnitsGivesItsDirectionHorizontalFirst) {
  struct Case {
    double dx, dy;
    int last, want;
  } cases[] = {
      {21, 0, kNoDirection, kRight},
      {0, 21, kNoDirection, kDown},
      {-21, 0, kNoDirection, kLeft},
      {0, -21, kNoDirection, kUp},
      {25, 30, kNoDirection, kRight},
      {-25, -30, kNoDirection, kLeft},
      {20, 20, kNoDirection, kNoDirection},
      {-20, -20, kUp, kUp},
      {5, 30, kLeft, kDown},
  };
  for (const Case& c : cases)
    EXPECT_EQ(classify_pan(c.dx, c.dy, c.last), c.want) << c.dx << " " << c.dy;
}

// The frame numbers follow neither the constants' listing here nor the draw. A draw takes a number
// from 0 to just below 1 and splits it into quarters, each starting on its lower bound: 0.2499 is
// still right, 0.25 is already down.
TEST(GateDirection, EachDirectionHasItsInstructionFrameAndIsDrawnEquallyOften) {
  EXPECT_EQ(instruction_frame(kRight), 4);
  EXPECT_EQ(instruction_frame(kDown), 1);
  EXPECT_EQ(instruction_frame(kLeft), 3);
  EXPECT_EQ(instruction_frame(kUp), 2);
  EXPECT_EQ(draw_direction(0), kRight);
  EXPECT_EQ(draw_direction(0.2499), kRight);
  EXPECT_EQ(draw_direction(0.25), kDown);
  EXPECT_EQ(draw_direction(0.5), kLeft);
  EXPECT_EQ(draw_direction(0.75), kUp);
  EXPECT_EQ(draw_direction(0.999999), kUp);
}

// A step lowers y by 1, which moves the text up: -110 reaches the limit of -113 after three calls
// that return true. The fourth returns false, leaves y alone and has the flag at 1.
TEST(PhoneScroll, TheAutomaticScrollClimbsToTheEndAndStaysThere) {
  PhoneScroll s;
  s.limite_scroll = -113;
  double y = -110;
  EXPECT_TRUE(s.autoScroll(y));
  EXPECT_EQ(y, -111);
  EXPECT_TRUE(s.autoScroll(y));
  EXPECT_TRUE(s.autoScroll(y));
  EXPECT_EQ(y, -113);
  EXPECT_FALSE(s.autoScroll(y));
  EXPECT_EQ(s.flag, 1);
  EXPECT_FALSE(s.autoScroll(y));
  EXPECT_EQ(y, -113);
}

TEST(PhoneScroll, AFlingOfMinusTwelveGlidesOnSlowingBySixtiethsToTheEnd) {
  PhoneScroll s;
  s.limite_scroll = -400;
  double y = -110;
  s.press(500);
  // Ten reports of -12 carry the text from -110 to -230 and leave a release speed of -12.
  for (int i = 1; i <= 10; ++i) s.drag(y, 500 - 12 * i);
  EXPECT_EQ(y, -230);
  s.release();
  EXPECT_DOUBLE_EQ(s.speed, -12);
  s.inertia(y);
  EXPECT_DOUBLE_EQ(y, -242);
  s.inertia(y);
  // The first glide step used the full 12; the speed then lost a sixtieth, 0.2, so this one moves
  // 11.8.
  EXPECT_DOUBLE_EQ(y, -253.8);
  // Unchecked, 200 steps would carry the text almost 700 units, far past -400, so the limit must
  // both hold it and clear the speed.
  for (int i = 0; i < 200; ++i) s.inertia(y);
  EXPECT_EQ(y, -400);
  EXPECT_EQ(s.speed, 0);
}

TEST(PhoneScroll, ADragStaysWithinTheLimitsAndASlowOneLeavesTheTextStill) {
  PhoneScroll s;
  s.limite_scroll = -400;
  double y = -200;
  s.press(300);
  s.drag(y, 500);
  // The finger moved 200 down, which would put the text at 0; it is held at -110, its upper limit.
  EXPECT_EQ(y, -110);
  s.drag(y, -500);
  EXPECT_EQ(y, -400);
  // After the two big jumps, ten reports of 0.4 are enough for the release to count as slow. They
  // may still shift the text, so its position is noted after the release.
  for (int i = 1; i <= 10; ++i) s.drag(y, -500 + 0.4 * i);
  s.release();
  const double left = y;
  s.inertia(y);
  EXPECT_EQ(y, left);
  EXPECT_EQ(s.speed, 0);
}

TEST(PhoneScroll, TheLowestPositionKeepsTheEndOfTheCreditsOnScreen) {
  EXPECT_DOUBLE_EQ(lowest_text_position(1363.2, 1940), 1363.2 - 1940);
  EXPECT_DOUBLE_EQ(lowest_text_position(1024, 7000), -5976);
  // Text shorter than the view would give a positive position, 1663 - 900 = 763; it stays at its
  // resting place instead, with nothing to scroll.
  EXPECT_EQ(lowest_text_position(1663, 900), PhoneScroll::y_position_text);
}

TEST(CreditsLinks, TheStorePageGoesByWhetherThePlatformNamesIOS) {
  AddressSettings a;
  a.store_short_link = "short";
  a.store_developer_page = "developer";
  a.android_store_search = "android";
  EXPECT_EQ(credits_store_page(a, "iOS 17"), "short");
  EXPECT_EQ(gate_store_page(a, "iOS 17"), "developer");
  // A platform that does not name iOS gets the Android search from both functions, and so does an
  // empty name.
  for (const char* other : {"Android 14", "Linux", ""}) {
    EXPECT_EQ(credits_store_page(a, other), "android") << other;
    EXPECT_EQ(gate_store_page(a, other), "android") << other;
  }
}

// Run labels may stand anywhere in a range, so go_down is accepted on 431 and refused on 428, one
// frame before its range; page labels have one exact frame. The content is loaded anew for each
// case, so the moves do not add up.
TEST(CreditsContent, ARunOrPageLabelOffItsFramesIsReportedOnLoad) {
  expect_moved_labels({
      {"main", "go_down", 431, ""},
      {"main", "go_down", 428,
       "label \"go_down\" must stand on a frame from 429 to 449 (the run plays on to the frame "
       "that ends it), not on frame 428"},
      {"main", "go_up2", 492, "label \"go_up2\" must stand on a frame from 493 to 513"},
      {"main", "uscita_credits_ipad", 366,
       "label \"uscita_credits_ipad\" must stand on a frame from 330 to 364"},
      {"main", "cr_page2", 451, "label \"cr_page2\" must stand on frame 450"},
      {"main", "credits_iphone_exit", 575, "label \"credits_iphone_exit\" must stand on frame 574"},
  });
}

}  // namespace
}  // namespace selvora
