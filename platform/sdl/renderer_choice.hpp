#pragma once

#include <string>

namespace selvora::sdl {

/// Which renderer a window is drawn with, and why, in words for the log.
struct RendererChoice {
  bool software = false;  ///< SDL's own software renderer; else OpenGL
  std::string why;
};

/// The renderer that draws a window of `width` x `height` pixels best on this machine.
/// SDL_RENDER_DRIVER in the environment decides where it is set; OpenGL where there is a GPU;
/// without one, SDL's software renderer (sooner to start, half the memory: no LLVM) while a sample
/// frame of that size, timed here (software_frame_ms), fits in half the frame budget, and OpenGL
/// (Mesa's rasterizer, on every core) where it does not.
RendererChoice choose_renderer(int width, int height);

/// Time, in ms, SDL's software renderer takes here to draw a sample frame of `width` x `height`:
/// a backdrop, a whole layer fading and a turned piece half the frame's size (the best of a few
/// timings); negative when it cannot be timed.
double software_frame_ms(int width, int height);

}  // namespace selvora::sdl
