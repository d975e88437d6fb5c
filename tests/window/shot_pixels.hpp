#pragma once

// The pixels of the window tests' shots: 768 x 1024 PNGs, the design area at one pixel a unit.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace selvora::shots {

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

constexpr int kWidth = 768, kHeight = 1024;

struct Rgb {
  int r, g, b;
};

inline Rgb at(cairo_surface_t* s, int x, int y) {
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}

/// The shot `file`, or null (said on stderr) when it cannot be read or is not 768 x 1024.
inline Surface load(const char* file) {
  Surface s(cairo_image_surface_create_from_png(file));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    std::cerr << file << ": cannot read a PNG\n";
    return nullptr;
  }
  if (cairo_image_surface_get_width(s.get()) != kWidth ||
      cairo_image_surface_get_height(s.get()) != kHeight) {
    std::cerr << file << ": not " << kWidth << " x " << kHeight << "\n";
    return nullptr;
  }
  cairo_surface_flush(s.get());
  return s;
}

/// Colours this close on every channel are the same colour, drawn by two renderers.
constexpr int kLevelsApart = 32;

inline bool close(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= kLevelsApart && std::abs(a.g - b.g) <= kLevelsApart &&
         std::abs(a.b - b.b) <= kLevelsApart;
}

// Whether the pixel (x, y) of `a` has a colour close to it in `b` at most a pixel away.
inline bool found_near(cairo_surface_t* a, cairo_surface_t* b, int x, int y) {
  const Rgb p = at(a, x, y);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && close(p, at(b, nx, ny))) return true;
    }
  return false;
}

/// The pixels where two drawings of one frame differ: those of either whose colour the other
/// has nowhere within a pixel of it. Two renderers' filtering and rounding move an edge by a
/// pixel at most; art misplaced, mirrored or missing differs over its whole area. Each such
/// pixel is marked red on `marks` (a copy of `a`), if given.
inline int pixels_apart(cairo_surface_t* a, cairo_surface_t* b, cairo_surface_t* marks = nullptr) {
  int apart = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (found_near(a, b, x, y) && found_near(b, a, x, y)) continue;
      ++apart;
      if (!marks) continue;
      auto* row = cairo_image_surface_get_data(marks) + y * cairo_image_surface_get_stride(marks);
      reinterpret_cast<std::uint32_t*>(row)[x] = 0xffff0000;
    }
  if (marks) cairo_surface_mark_dirty(marks);
  return apart;
}

}  // namespace selvora::shots
