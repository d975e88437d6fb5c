/*
 * Rejects transforms that turn, mirror or resize the texture by a pixel or more, then rounds the
 * transformed top-left corner to a whole pixel.
 */
#include "platform/sdl/texel_grid.hpp"

#include <cmath>

namespace selvora::sdl {

std::optional<PixelCorner> texel_for_pixel(const Affine& to_pixels, const Rect& span, int width,
                                           int height) {
  if (to_pixels.b != 0 || to_pixels.c != 0 || to_pixels.a <= 0 || to_pixels.d <= 0) return {};
  if (std::abs(to_pixels.a * span.w - width) >= 1 || std::abs(to_pixels.d * span.h - height) >= 1) {
    return {};
  }
  // Adding a half before floor rounds halves upward on both sides of zero: -0.5 becomes 0 and
  // -539.17 becomes -539.
  const Point corner = to_pixels.apply({span.x, span.y});
  return PixelCorner{static_cast<int>(std::floor(corner.x + 0.5)),
                     static_cast<int>(std::floor(corner.y + 0.5))};
}

}  // namespace selvora::sdl
