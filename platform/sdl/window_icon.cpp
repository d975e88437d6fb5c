/*
 * Rasterizes an SVG at the icon's size, turns its pixels to straight alpha in place and gives them
 * to the window through an SDL surface. A failure in rasterizing or in making the surface comes
 * back as text, and the window's icon is then left as it was.
 */
#include "platform/sdl/window_icon.hpp"

#include <cstdint>
#include <memory>

#include "platform/sdl/svg_raster.hpp"

namespace selvora::sdl {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Cairo's pixels carry their alpha premultiplied; a window icon's do not.
void unpremultiply(std::uint32_t* pixels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = pixels[i];
    const std::uint32_t a = p >> 24;
    // Alpha 0 would divide by zero, and at 255 the two forms are equal.
    if (a == 0 || a == 255) continue;
    // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    auto channel = [&](int shift) { return (((p >> shift) & 0xff) * 255 + a / 2) / a; };
    pixels[i] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
  }
}

}  // namespace

std::string set_window_icon(SDL_Window* window, const std::filesystem::path& icon) {
  Raster raster = rasterize_svg(icon, {0, 0, kWindowIconSize, kWindowIconSize}, 1.0);
  if (!raster.surface) return raster.error;
  cairo_surface_t* pixels = raster.surface.get();
  const int stride = cairo_image_surface_get_stride(pixels);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(pixels));
  unpremultiply(data, static_cast<std::size_t>(stride / 4) * kWindowIconSize);
  // The surface borrows `data` without copying it, so `raster` must outlive it; being declared
  // first, it is destroyed last.
  const std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      data, kWindowIconSize, kWindowIconSize, 32, stride, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return SDL_GetError();
  SDL_SetWindowIcon(window, surface.get());  // SDL keeps a copy
  return "";
}

}  // namespace selvora::sdl
