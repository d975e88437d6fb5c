/*
 * Checks how a design area of kDesignWidth by kDesignHeight is fitted into screens of other
 * shapes. Each row of the table gives a screen, an alignment and the worked-out places of the
 * area's two opposite corners. The one test body maps those corners through the transform from
 * design_to_screen and compares them, then checks that the rectangle from design_area_on_screen
 * agrees with the same corners in whole pixels.
 */
#include "platform/sdl/letterbox.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace selvora::sdl {
namespace {

struct ScreenCase {
  const char* name;
  int width, height;
  Align align;
  Point top_left, bottom_right;  // where the design area's corners land
  double shown = kDesignHeight;  // the device's screen in design units, from the anchored edge
};

// A phone's screen (640 x 1136: 1363.2 units high) in a window wider than it, as in full screen.
constexpr double kPhoneShown = 1363.2, kPhoneScale = 1080 / kPhoneShown;

class Letterbox : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Letterbox, ShowsTheWholeDesignAreaUniformlyScaled) {
  const ScreenCase& c = GetParam();
  const Affine m = design_to_screen(c.width, c.height, c.align, c.shown);
  // Equal diagonal terms mean one scale for both axes, and zero b and c mean no turn or skew, so
  // two corners are enough to fix where every design point lands.
  EXPECT_DOUBLE_EQ(m.a, m.d);
  EXPECT_EQ(m.b, 0);
  EXPECT_EQ(m.c, 0);
  const Point top_left = m.apply({0, 0});
  const Point bottom_right = m.apply({kDesignWidth, kDesignHeight});
  EXPECT_NEAR(top_left.x, c.top_left.x, 1e-9);
  EXPECT_NEAR(top_left.y, c.top_left.y, 1e-9);
  EXPECT_NEAR(bottom_right.x, c.bottom_right.x, 1e-9);
  EXPECT_NEAR(bottom_right.y, c.bottom_right.y, 1e-9);
  const SDL_Rect area = design_area_on_screen(c.width, c.height, c.align, c.shown);
  // Each edge is rounded by itself, not the width: the phone's rows have edges at about 655.77 and
  // 1264.23, so x is 656 and the right edge 1264, a width of 608.
  EXPECT_EQ(area.x, std::lround(c.top_left.x));
  EXPECT_EQ(area.x + area.w, std::lround(c.bottom_right.x));
  // Vertically the rectangle is the full screen even where the design area is not: in TallBottom
  // the area starts at y 342, yet the rectangle starts at 0, so the bands count as part of it.
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.h, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Letterbox,
    ::testing::Values(ScreenCase{"DesignSize", 768, 1024, Align::bottom, {0, 0}, {768, 1024}},
                      ScreenCase{"Doubled", 1536, 2048, Align::top, {0, 0}, {1536, 2048}},
                      ScreenCase{"TallBottom", 768, 1366, Align::bottom, {0, 342}, {768, 1366}},
                      ScreenCase{"TallTop", 768, 1366, Align::top, {0, 0}, {768, 1024}},
                      ScreenCase{"WideCentred", 1000, 512, Align::bottom, {308, 0}, {692, 512}},
                      ScreenCase{"Landscape", 1920, 1080, Align::top, {555, 0}, {1365, 1080}},
                      // The phone's whole screen shows, its band above the design area too.
                      ScreenCase{
                          "PhoneScreenInAWideWindow",
                          1920,
                          1080,
                          Align::bottom,
                          {(1920 - kDesignWidth * kPhoneScale) / 2, 1080 - 1024 * kPhoneScale},
                          {(1920 + kDesignWidth * kPhoneScale) / 2, 1080},
                          kPhoneShown},
                      ScreenCase{"PhoneScreenInAWideWindowTop",
                                 1920,
                                 1080,
                                 Align::top,
                                 {(1920 - kDesignWidth * kPhoneScale) / 2, 0},
                                 {(1920 + kDesignWidth * kPhoneScale) / 2, 1024 * kPhoneScale},
                                 kPhoneShown},
                      // A window as tall as the phone's proportions or taller: as before.
                      ScreenCase{"PhoneScreenInATallWindow",
                                 768,
                                 1366,
                                 Align::bottom,
                                 {0, 342},
                                 {768, 1366},
                                 kPhoneShown}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora::sdl
