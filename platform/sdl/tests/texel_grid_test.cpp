/*
 * Checks, from one table of cases, which transforms let a texture be drawn one texel per pixel and
 * which whole pixels its corners then land on. Each row gives a transform, the art's span, the
 * raster's size and the expected corners, or nullopt for art that is scaled, skewed or slightly
 * turned. The one parameterized test compares the whole optional, so a wrong corner order fails
 * just as a wrong position does.
 */
#include "platform/sdl/texel_grid.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace selvora::sdl {
namespace {

struct GridCase {
  // Becomes the test's name through the lambda at the end of the table, so it must be unique and
  // hold only letters, digits and underscores.
  const char* name;
  Affine to_pixels;
  Rect span;
  // The raster's size in texels, which differs from the span's when the art was rasterized at a
  // scale: 768 units become 691 texels under kWindow.
  int width, height;
  std::optional<PixelQuad> expected;
};

class TexelForPixel : public ::testing::TestWithParam<GridCase> {};

TEST_P(TexelForPixel, OnlyUnscaledArtOnTheGridsAxesLandsOnWholePixels) {
  const GridCase& c = GetParam();
  EXPECT_EQ(texel_for_pixel(c.to_pixels, c.span, c.width, c.height), c.expected);
}

// A 691 x 922 window shows the design area at 691 / 768 pixels per unit, 0.67 pixels down.
constexpr double kScale = 691.0 / 768;
// Puts the tall background's top at -600 * 691 / 768 + 0.67, about -539.2, hence row -539; its
// bottom is that plus the 1462 texels, 923, not a second rounding.
const Affine kWindow{kScale, 0, 0, kScale, 0, 0.67};

// The refused rows each break one condition: 1.02 makes a 100 texel edge 102 pixels, 0.9 makes it
// 90, and half a degree lifts its far end about 0.87 pixels off the axis. The off-grid row shows
// the rounding: 10.4 goes to 10 and 19.4 to 19.
INSTANTIATE_TEST_SUITE_P(
    Table, TexelForPixel,
    ::testing::Values(
        GridCase{"OneToOneOnWholePixels",
                 {},
                 {10, 20, 30, 40},
                 30,
                 40,
                 PixelQuad{{{10, 20}, {40, 20}, {40, 60}, {10, 60}}}},
        GridCase{"OffTheGridGoesToTheNearestPixel",
                 {1, 0, 0, 1, 0.4, -0.6},
                 {10, 20, 30, 40},
                 30,
                 40,
                 PixelQuad{{{10, 19}, {40, 19}, {40, 59}, {10, 59}}}},
        // A background 1624 units tall rasterized at the window's scale: 1461.1 pixels become
        // 1462 texels, the raster's whole pixels.
        GridCase{"RasterRoundedUpToWholeTexels",
                 kWindow,
                 {0, -600, 768, 1624},
                 691,
                 1462,
                 PixelQuad{{{0, -539}, {691, -539}, {691, 923}, {0, 923}}}},
        GridCase{"ScaledByAFewPercent",
                 {1.02, 0, 0, 1.02, 0, 0},
                 {0, 0, 100, 100},
                 100,
                 100,
                 std::nullopt},
        GridCase{
            "SquashedOnOneAxis", {1, 0, 0, 0.9, 0, 0}, {0, 0, 100, 100}, 100, 100, std::nullopt},
        GridCase{"TurnedAHair",
                 Affine::place(0, 0, 0.5, 1, 1),
                 {0, 0, 100, 100},
                 100,
                 100,
                 std::nullopt},
        // Turned and mirrored by quarters, its corners follow it: the ant's climb is turned a
        // quarter and mirrored, which maps its rows onto the target's columns.
        GridCase{"TurnedAHalf",
                 Affine::place(0, 0, 180, 1, 1),
                 {0, 0, 30, 40},
                 30,
                 40,
                 PixelQuad{{{0, 0}, {-30, 0}, {-30, -40}, {0, -40}}}},
        GridCase{"Mirrored",
                 {-1, 0, 0, 1, 200, 0},
                 {0, 0, 30, 40},
                 30,
                 40,
                 PixelQuad{{{200, 0}, {170, 0}, {170, 40}, {200, 40}}}},
        GridCase{"TurnedAQuarter",
                 Affine::place(100, 0, 90, 1, 1),
                 {0, 0, 30, 40},
                 30,
                 40,
                 PixelQuad{{{100, 0}, {100, 30}, {60, 30}, {60, 0}}}},
        GridCase{"TurnedAQuarterAndMirrored",
                 Affine::place(100, 0, 90, -1, 1),
                 {0, 0, 30, 40},
                 30,
                 40,
                 PixelQuad{{{100, 0}, {100, -30}, {60, -30}, {60, 0}}}},
        GridCase{"TurnedAQuarterAndScaled",
                 Affine::place(0, 0, 90, 1.1, 1),
                 {0, 0, 30, 40},
                 30,
                 40,
                 std::nullopt},
        GridCase{"Skewed", {1, 0, 0.5, 1, 0, 0}, {0, 0, 30, 40}, 30, 40, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora::sdl
