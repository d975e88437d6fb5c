#include "platform/sdl/texel_grid.hpp"

#include <cmath>

namespace selvora::sdl {

namespace {

// Off an axis by less than this over a whole edge, in pixels, is on it: a quarter turn's sine and
// cosine are a rounding error away from 0 and 1.
constexpr double kOnAxis = 1e-6;

// A texture edge `texels` long whose span is (dx, dy) pixels on the target: the whole-pixel step
// along one axis that it is, or nothing when it is aslant or not within a pixel of its length.
std::optional<PixelCorner> step_of(double dx, double dy, int texels) {
  if (std::abs(dy) < kOnAxis && std::abs(std::abs(dx) - texels) < 1)
    return PixelCorner{dx > 0 ? texels : -texels, 0};
  if (std::abs(dx) < kOnAxis && std::abs(std::abs(dy) - texels) < 1)
    return PixelCorner{0, dy > 0 ? texels : -texels};
  return {};
}

}  // namespace

std::optional<PixelQuad> texel_for_pixel(const Affine& to_pixels, const Rect& span, int width,
                                         int height) {
  const std::optional<PixelCorner> across =
      step_of(to_pixels.a * span.w, to_pixels.b * span.w, width);
  const std::optional<PixelCorner> down =
      step_of(to_pixels.c * span.h, to_pixels.d * span.h, height);
  if (!across || !down || (across->x == 0) == (down->x == 0)) return {};
  const Point first = to_pixels.apply({span.x, span.y});
  const PixelCorner o{static_cast<int>(std::floor(first.x + 0.5)),
                      static_cast<int>(std::floor(first.y + 0.5))};
  return PixelQuad{{o,
                    {o.x + across->x, o.y + across->y},
                    {o.x + across->x + down->x, o.y + across->y + down->y},
                    {o.x + down->x, o.y + down->y}}};
}

}  // namespace selvora::sdl
