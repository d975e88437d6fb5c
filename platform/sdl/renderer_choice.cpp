/*
 * Picks SDL's software renderer or OpenGL for a window and words the reason for the log. The
 * questions run from cheap to costly: the environment, then the GPU check, then a timing, which is
 * made only when the first two leave the choice open. The timing draws to an off-screen surface,
 * so it can run before a window exists. A negative time stands for a failed timing.
 */
#include "platform/sdl/renderer_choice.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/sdl/gpu_presence.hpp"

namespace selvora::sdl {

namespace {

// What a frame may take, drawn in software: half of the 16.7 ms of 60 frames per second, the
// rest for the frame's logic, rasterizing art and the window system.
constexpr double kSoftwareFrameMs = 1000.0 / 60 / 2;
constexpr Uint8 kFadingAlpha = 160;
constexpr double kTurnDegrees = 30;
constexpr int kTimings = 5;  // the best of them: a busy machine slows some

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

std::string ms_text(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  return text;
}

}  // namespace

double software_frame_ms(int width, int height) {
  if (width <= 0 || height <= 0) return -1;
  // Declared in this order so that destruction runs backwards: texture, then renderer, then the
  // surface the renderer draws into.
  const std::unique_ptr<SDL_Surface, SurfaceFree> target(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!target) return -1;
  const std::unique_ptr<SDL_Renderer, RendererFree> renderer(
      SDL_CreateSoftwareRenderer(target.get()));
  if (!renderer) return -1;
  const std::unique_ptr<SDL_Texture, TextureFree> art(SDL_CreateTexture(
      renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!art) return -1;
  SDL_SetTextureBlendMode(art.get(), SDL_BLENDMODE_BLEND);
  // Centred: for 768 x 1024 it is 384 x 512 at (192, 256).
  const SDL_Rect piece{width / 4, height / 4, width / 2, height / 2};
  double best = -1;
  for (int i = 0; i < kTimings; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    SDL_SetTextureAlphaMod(art.get(), 255);
    SDL_RenderCopy(renderer.get(), art.get(), nullptr, nullptr);  // the backdrop
    SDL_SetTextureAlphaMod(art.get(), kFadingAlpha);
    SDL_RenderCopy(renderer.get(), art.get(), nullptr, nullptr);  // a layer fading in
    SDL_SetTextureAlphaMod(art.get(), 255);
    SDL_RenderCopyEx(renderer.get(), art.get(), nullptr, &piece, kTurnDegrees, nullptr,
                     SDL_FLIP_NONE);  // a turned piece
    // SDL may queue the copies; flushing before the clock is read makes the time include the
    // drawing itself.
    SDL_RenderFlush(renderer.get());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (best < 0 || ms < best) best = ms;
  }
  return best;
}

RendererChoice choose_renderer(int width, int height) {
  if (const char* asked = SDL_getenv("SDL_RENDER_DRIVER"))
    return {std::string(asked) == "software",
            std::string("SDL_RENDER_DRIVER=") + asked + " in the environment"};
  if (gpu_present()) return {false, "a GPU is present"};
  const double frame = software_frame_ms(width, height);
  // A failed timing must be caught here: -1 would pass the budget test below and be logged as a
  // measured time.
  if (frame < 0) return {true, "no GPU (a software frame could not be timed)"};
  const std::string timed = "a sample frame of " + std::to_string(width) + "x" +
                            std::to_string(height) + " in software took " + ms_text(frame);
  // The budget is 1000 / 60 / 2 = 8.33 ms, itself included: 6 ms picks software, 12 ms OpenGL.
  // Texts round to one decimal, so 8.34 ms is logged as 8.3 ms, over 8.3 ms.
  if (frame <= kSoftwareFrameMs)
    return {true, "no GPU; " + timed + ", within " + ms_text(kSoftwareFrameMs)};
  return {false, "no GPU, but " + timed + ", over " + ms_text(kSoftwareFrameMs) +
                     ": Mesa's rasterizer spreads the drawing over the cores"};
}

}  // namespace selvora::sdl
