/*
 * Draws an SVG through librsvg into a new Cairo image whose size is the box times the scale,
 * rounded up to whole pixels. A failure returns a message and no surface, and the handle and
 * drawing context are released by hand on the way out.
 */
#include "platform/sdl/svg_raster.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace selvora::sdl {

namespace {

Raster failure(std::string why) {
  return {nullptr, std::move(why)};
}

// Copies the message before freeing the error, and leaves the pointer null so that a later call
// can use it again.
std::string take_message(GError*& error, const char* fallback) {
  std::string message = error ? error->message : fallback;
  g_clear_error(&error);
  return message;
}

}  // namespace

Raster rasterize_svg(const std::filesystem::path& file, const Rect& box, double scale) {
  // Written as !(scale > 0) so that a NaN scale is refused too.
  if (box.empty() || !(scale > 0)) return failure("the art has an empty box");
  // A box 10.2 units wide at scale 2 needs 20.4 pixels and gets 21; the drawing is then scaled by
  // 21 / 10.2 rather than by 2.
  const int width = std::max(1, static_cast<int>(std::ceil(box.w * scale)));
  const int height = std::max(1, static_cast<int>(std::ceil(box.h * scale)));
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) return failure(take_message(error, "cannot read the SVG"));
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    g_object_unref(handle);
    return failure("cannot make " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels for it");
  }
  cairo_t* cr = cairo_create(surface.get());
  // Whole pixels on both axes: the box fills the surface exactly, a hair off uniform at most.
  cairo_scale(cr, width / box.w, height / box.h);
  const RsvgRectangle viewport{0, 0, box.w, box.h};
  const bool rendered = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!rendered) return failure(take_message(error, "cannot render the SVG"));
  // Cairo asks for a flush before a surface's pixels are read directly.
  cairo_surface_flush(surface.get());
  return {std::move(surface), {}};
}

}  // namespace selvora::sdl
