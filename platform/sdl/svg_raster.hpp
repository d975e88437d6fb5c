#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/geometry.hpp"

namespace selvora::sdl {

struct CairoSurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;

/// Premultiplied ARGB32 pixels of an SVG, or an error that says why there are none.
struct Raster {
  CairoSurface surface;
  std::string error;
};

/// Renders the SVG `file` so that its document fills `box` (in its own units), at `scale` pixels
/// per unit; the pixel (0, 0) is the box's corner (box.x, box.y).
Raster rasterize_svg(const std::filesystem::path& file, const Rect& box, double scale);

}  // namespace selvora::sdl
