// Fuzzes the content loader's timeline files: parsing, extensions and the library's checks give
// messages, never crash, hang or run out of stack; and a file they give no message for is one
// the book can play: every symbol has frames, its labels stand on them, and its children are
// known symbols standing within them, placed by finite numbers.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/content_loader.hpp"

namespace {

bool finite(const std::optional<double>& v) {
  return !v || std::isfinite(*v);
}

bool playable(const selvora::Library& library) {
  for (const auto& [name, s] : library.symbols) {
    if (s.frames < 1) return false;
    for (const selvora::Label& l : s.labels)
      if (l.name.empty() || l.frame < 1 || l.frame > s.frames) return false;
    for (const selvora::Placement& p : s.children) {
      if (!library.symbol(p.symbol) || p.from < 1 || p.to < p.from || p.to > s.frames) return false;
      for (const selvora::Key& k : p.keys)
        if (!finite(k.x) || !finite(k.y) || !finite(k.rotation) || !finite(k.scale_x) ||
            !finite(k.scale_y) || !finite(k.alpha))
          return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  selvora::Library library;
  auto errors =
      parse_timelines(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", library);
  const auto extended = apply_extensions(library);
  const auto checked = check_library(library);
  if (errors.empty() && extended.empty() && checked.empty() && !playable(library)) __builtin_trap();
  return 0;
}
