/*
 * Computes the scale and position of the design area on a screen; the column span is taken from
 * the same transform, so drawing and clipping agree.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace selvora::sdl {

Affine design_to_screen(int width, int height, Align align, double shown_height) {
  const double w = width, h = height;
  // The tighter direction sets the scale, and max() keeps the full design height visible when
  // shown_height is smaller.
  const double scale = std::min(w / kDesignWidth, h / std::max(kDesignHeight, shown_height));
  const double left = (w - kDesignWidth * scale) / 2;
  const double top = align == Align::top ? 0.0 : h - kDesignHeight * scale;
  return {scale, 0, 0, scale, left, top};
}

SDL_Rect design_area_on_screen(int width, int height, Align align, double shown_height) {
  const Affine m = design_to_screen(width, height, align, shown_height);
  const auto x0 = static_cast<int>(std::lround(m.tx));
  // Rounding both edges, not the width, keeps the right edge within half a pixel of its exact
  // place.
  const auto x1 = static_cast<int>(std::lround(m.tx + kDesignWidth * m.a));
  return {x0, 0, x1 - x0, height};
}

}  // namespace selvora::sdl
