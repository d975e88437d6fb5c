/*
 * Checks where the design area lands on screens of various shapes, as a transform and as a pixel
 * rectangle. Each row gives the expected corners, and both results are held against them, so the
 * two functions can't drift apart.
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
};

class Letterbox : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Letterbox, ShowsTheWholeDesignAreaUniformlyScaled) {
  const ScreenCase& c = GetParam();
  const Affine m = design_to_screen(c.width, c.height, c.align);
  // One scale for both axes and no skew or rotation, so the art is never stretched.
  EXPECT_DOUBLE_EQ(m.a, m.d);
  EXPECT_EQ(m.b, 0);
  EXPECT_EQ(m.c, 0);
  const Point top_left = m.apply({0, 0});
  const Point bottom_right = m.apply({kDesignWidth, kDesignHeight});
  EXPECT_NEAR(top_left.x, c.top_left.x, 1e-9);
  EXPECT_NEAR(top_left.y, c.top_left.y, 1e-9);
  EXPECT_NEAR(bottom_right.x, c.bottom_right.x, 1e-9);
  EXPECT_NEAR(bottom_right.y, c.bottom_right.y, 1e-9);
  const SDL_Rect area = design_area_on_screen(c.width, c.height, c.align);
  EXPECT_EQ(area.x, std::lround(c.top_left.x));
  // Both edges are rounded and the width is their difference; rounding the width on its own could
  // miss the right edge by a pixel.
  EXPECT_EQ(area.x + area.w, std::lround(c.bottom_right.x));
  // The rectangle is cut at the sides but spans the full height: for TallBottom it starts at 0,
  // although the design area begins at 342.
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.h, c.height);
}

// The smaller of the two ratios sets the scale. For Landscape, 1080 / 1024 makes the area 810
// wide, leaving (1920 - 810) / 2 = 555 on each side.
INSTANTIATE_TEST_SUITE_P(
    Table, Letterbox,
    ::testing::Values(ScreenCase{"DesignSize", 768, 1024, Align::bottom, {0, 0}, {768, 1024}},
                      ScreenCase{"Doubled", 1536, 2048, Align::top, {0, 0}, {1536, 2048}},
                      ScreenCase{"TallBottom", 768, 1366, Align::bottom, {0, 342}, {768, 1366}},
                      ScreenCase{"TallTop", 768, 1366, Align::top, {0, 0}, {768, 1024}},
                      ScreenCase{"WideCentred", 1000, 512, Align::bottom, {308, 0}, {692, 512}},
                      ScreenCase{"Landscape", 1920, 1080, Align::top, {555, 0}, {1365, 1080}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora::sdl
