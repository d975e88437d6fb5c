#pragma once

#include <optional>

#include "runtime/geometry.hpp"

namespace selvora::sdl {

struct PixelCorner {
  int x, y;
  bool operator==(const PixelCorner&) const = default;
};

/// Where a texture of `width` x `height` texels covering `span` (in its art's units) can be drawn
/// texel for pixel through `to_pixels`: the whole pixel for its top-left corner, when the texture
/// stays axis-aligned and unmirrored there and its size is within a pixel of its own. Art
/// rasterized at the display's scale and drawn unscaled is such: sampled nearest on whole pixels
/// it shows its raster as made, where filtering would blur it by the fraction it is off the grid.
std::optional<PixelCorner> texel_for_pixel(const Affine& to_pixels, const Rect& span, int width,
                                           int height);

}  // namespace selvora::sdl
