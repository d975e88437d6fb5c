// Fuzzes the reading of an art file's viewBox: whatever the file holds, the box read is four
// finite numbers with a positive size, or none.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/content_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto box = selvora::svg_view_box(std::string(reinterpret_cast<const char*>(data), size));
  if (box && !(std::isfinite(box->x) && std::isfinite(box->y) && std::isfinite(box->w) &&
               std::isfinite(box->h) && box->w > 0 && box->h > 0))
    __builtin_trap();
  return 0;
}
