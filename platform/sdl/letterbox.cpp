#include "platform/sdl/letterbox.hpp"

#include <algorithm>

namespace selvora::sdl {

Affine design_to_screen(int width, int height, Align align) {
  const double w = width, h = height;
  const double scale = std::min(w / kDesignWidth, h / kDesignHeight);
  const double left = (w - kDesignWidth * scale) / 2;
  const double top = align == Align::top ? 0.0 : h - kDesignHeight * scale;
  return {scale, 0, 0, scale, left, top};
}

}  // namespace selvora::sdl
