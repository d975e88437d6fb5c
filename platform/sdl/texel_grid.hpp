#pragma once

#include <array>
#include <optional>

#include "runtime/geometry.hpp"

namespace selvora::sdl {

struct PixelCorner {
  int x, y;
  bool operator==(const PixelCorner&) const = default;
};

/// The whole pixels the corners of a texture land on, in the texture's order: its texel rows'
/// first corner (0, 0), then (width, 0), (width, height) and (0, height).
using PixelQuad = std::array<PixelCorner, 4>;

/// Where a texture of `width` x `height` texels covering `span` (in its art's units) can be drawn
/// texel for pixel through `to_pixels`: the whole pixels of its corners, when its edges stay on
/// the pixel grid's axes there (upright, turned by quarters, mirrored or not) and their lengths
/// within a pixel of its own. Art rasterized at the display's scale and drawn unscaled is such:
/// sampled nearest on whole pixels it shows its raster as made, where filtering would blur it by
/// the fraction it is off the grid, and every renderer draws it the same.
std::optional<PixelQuad> texel_for_pixel(const Affine& to_pixels, const Rect& span, int width,
                                         int height);

}  // namespace selvora::sdl
