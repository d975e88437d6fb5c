// Fuzzes the check of an art file: whatever the file holds, it is refused with a message, or
// its box is one the book can draw: finite, a positive size, within the largest art box, so
// that its raster at any screen's scale is counted in whole pixels without overflow.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/art_check.hpp"

namespace {

// The densest screen the book meets, in pixels per design unit, with room to spare.
constexpr double kLargestScale = 16;

bool countable(double units) {
  return std::ceil(units * kLargestScale) < double(std::numeric_limits<int>::max());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const selvora::ArtCheck art =
      selvora::check_art(std::string(reinterpret_cast<const char*>(data), size));
  if (art.box.has_value() == !art.fault.empty()) __builtin_trap();
  if (!art.box) return 0;
  const selvora::Rect& box = *art.box;
  if (!selvora::drawable_art_box(box) || !(box.w > 0 && box.h > 0)) __builtin_trap();
  if (!countable(box.w) || !countable(box.h) || !countable(std::fabs(box.x) + box.w) ||
      !countable(std::fabs(box.y) + box.h))
    __builtin_trap();
  return 0;
}
