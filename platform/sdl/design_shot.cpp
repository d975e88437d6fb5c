/*
 * Draws a frame into an offscreen texture, copies its pixels into a Cairo surface and encodes that
 * as PNG. A failing step returns a Raster with no surface and the reason as text, which write_png
 * passes on without touching the file.
 */
#include "platform/sdl/design_shot.hpp"

#include "platform/sdl/letterbox.hpp"

namespace selvora::sdl {

namespace {

Raster failure(std::string why) {
  return {nullptr, std::move(why)};
}

}  // namespace

Raster read_pixels(SDL_Renderer* sdl, int width, int height) {
  CairoSurface pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(pixels.get()) != CAIRO_STATUS_SUCCESS) {
    return failure("no memory for the shot");
  }
  cairo_surface_flush(pixels.get());
  // The null rectangle takes the whole current target, so width and height must be no smaller than
  // it. Both formats are native-endian 32-bit words with alpha on top, so no channels are swapped;
  // Cairo's stride covers any row padding.
  if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888,
                           cairo_image_surface_get_data(pixels.get()),
                           cairo_image_surface_get_stride(pixels.get())) != 0) {
    return failure(std::string("cannot read the shot back: ") + SDL_GetError());
  }
  // Cairo must be told that its memory was written directly, just as it had to be flushed before.
  cairo_surface_mark_dirty(pixels.get());
  return {std::move(pixels), {}};
}

Raster render_shot(SdlRenderer& renderer, int width, int height,
                   const std::function<void()>& draw_frame) {
  SDL_Renderer* sdl = renderer.sdl();
  const TexturePtr target(
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!target) return failure(std::string("no offscreen target: ") + SDL_GetError());
  // Null here means the default target, and setting null again returns to it.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl);
  if (SDL_SetRenderTarget(sdl, target.get()) != 0) {
    return failure(std::string("cannot draw offscreen: ") + SDL_GetError());
  }
  draw_frame();
  // Read while the texture is still bound, since SDL reads whichever target is current; a failed
  // read still reaches the restore below.
  Raster shot = read_pixels(sdl, width, height);
  SDL_SetRenderTarget(sdl, previous);
  return shot;
}

Raster render_design_shot(SdlRenderer& renderer, const std::function<void()>& draw_frame) {
  return render_shot(renderer, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight),
                     draw_frame);
}

std::string write_png(const Raster& shot, const std::filesystem::path& png) {
  if (!shot.surface) return shot.error;
  const cairo_status_t written = cairo_surface_write_to_png(shot.surface.get(), png.c_str());
  if (written != CAIRO_STATUS_SUCCESS) {
    return png.string() + ": " + cairo_status_to_string(written);
  }
  return {};
}

std::string write_shot(SdlRenderer& renderer, int width, int height,
                       const std::function<void()>& draw_frame, const std::filesystem::path& png) {
  return write_png(render_shot(renderer, width, height, draw_frame), png);
}

std::string write_design_shot(SdlRenderer& renderer, const std::function<void()>& draw_frame,
                              const std::filesystem::path& png) {
  return write_shot(renderer, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight),
                    draw_frame, png);
}

}  // namespace selvora::sdl
