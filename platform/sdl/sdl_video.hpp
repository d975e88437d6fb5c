#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace selvora::sdl {

struct VideoOptions {
  std::string title = "Selvora";
  int width = 768;
  int height = 1024;
  bool hidden = false;
  bool software = false;  // skip OpenGL and draw with SDL's software renderer
};

/// Whether a window of the design area's size is best drawn here by SDL's software renderer
/// (choose_renderer).
bool software_draws_best();

/// SDL's video, a window and its renderer: OpenGL when it can be had, else SDL's software
/// renderer on the window, else (no window at all) the software renderer on a plain surface.
class SdlVideo {
 public:
  /// Opens it all; nullptr, with `error` saying why, when not even a surface can be drawn on.
  static std::unique_ptr<SdlVideo> open(const VideoOptions& options, std::string& error);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  /// The window; null when drawing on a plain surface.
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  /// The renderer's name: "opengl", "software", ...
  std::string renderer_name() const;

 private:
  SdlVideo() = default;

  bool video_initialized_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace selvora::sdl
