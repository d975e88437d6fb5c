/*
 * Runs a table of transforms, spans and texture sizes through texel_for_pixel. The first rows
 * expect a whole-pixel corner, and the rest are scaled, turned or mirrored and expect no result.
 */
#include "platform/sdl/texel_grid.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace selvora::sdl {
namespace {

struct GridCase {
  const char* name;
  Affine to_pixels;
  Rect span;
  int width, height;
  // Empty when the texture cannot be drawn texel for pixel.
  std::optional<PixelCorner> expected;
};

class TexelForPixel : public ::testing::TestWithParam<GridCase> {};

TEST_P(TexelForPixel, OnlyUprightAndUnscaledArtLandsOnWholePixels) {
  const GridCase& c = GetParam();
  EXPECT_EQ(texel_for_pixel(c.to_pixels, c.span, c.width, c.height), c.expected);
}

// A 691 x 922 window shows the design area at 691 / 768 pixels per unit, 0.67 pixels down.
constexpr double kScale = 691.0 / 768;
const Affine kWindow{kScale, 0, 0, kScale, 0, 0.67};

// The second row's corner is (10.4, 19.4), which rounds to (10, 19). In the third, -600 * 691 /
// 768 + 0.67 is about -539.17, giving -539, and the height misses 1462 by about 0.82, still under
// one pixel. A scale of 1.02 makes 102 pixels of 100 texels, which is too far off. The half-degree
// turn barely changes the diagonal terms, so it is the off-diagonal ones that rule it out.
INSTANTIATE_TEST_SUITE_P(
    Table, TexelForPixel,
    ::testing::Values(
        GridCase{"OneToOneOnWholePixels", {}, {10, 20, 30, 40}, 30, 40, PixelCorner{10, 20}},
        GridCase{"OffTheGridGoesToTheNearestPixel",
                 {1, 0, 0, 1, 0.4, -0.6},
                 {10, 20, 30, 40},
                 30,
                 40,
                 PixelCorner{10, 19}},
        // A background 1624 units tall rasterized at the window's scale: 1461.1 pixels become
        // 1462 texels, the raster's whole pixels.
        GridCase{"RasterRoundedUpToWholeTexels",
                 kWindow,
                 {0, -600, 768, 1624},
                 691,
                 1462,
                 PixelCorner{0, -539}},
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
        GridCase{"TurnedAHalf",
                 Affine::place(0, 0, 180, 1, 1),
                 {0, 0, 100, 100},
                 100,
                 100,
                 std::nullopt},
        GridCase{"Mirrored", {-1, 0, 0, 1, 200, 0}, {0, 0, 100, 100}, 100, 100, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora::sdl
