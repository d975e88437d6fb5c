#include "platform/sdl/sdl_video.hpp"

#include <utility>

#include "platform/sdl/device_log.hpp"
#include "platform/sdl/renderer_choice.hpp"

namespace selvora::sdl {

namespace {

int driver_index(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == name) return i;
  }
  return -1;
}

}  // namespace

bool software_draws_best() {
  return choose_renderer(768, 1024).software;
}

std::unique_ptr<SdlVideo> SdlVideo::open(const VideoOptions& options, std::string& error) {
  std::unique_ptr<SdlVideo> video(new SdlVideo);
  video->video_initialized_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (video->video_initialized_) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    // SDL's 2D drawing never tests depth: no depth buffer the size of the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    video->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  }
  if (video->window_) {
    // At default priority, so that SDL_RENDER_DRIVER and SDL_RENDER_BATCHING in the environment
    // still have their say. Naming a driver turns SDL's batching off unless asked for; nothing
    // here draws with raw GL behind SDL's back, so batching is safe.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
    if (!options.software) {
      SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
      video->renderer_ = SDL_CreateRenderer(video->window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!video->renderer_) {
      // The window's surface goes to the screen by itself, not through an OpenGL renderer that
      // SDL would make for it.
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
      video->renderer_ = SDL_CreateRenderer(video->window_, driver_index("software"), 0);
    }
  }
  if (!video->renderer_) {
    if (video->window_) SDL_DestroyWindow(std::exchange(video->window_, nullptr));
    log_warning(std::string("no window to draw in (") + SDL_GetError() +
                "): drawing on an offscreen surface");
    video->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
    if (video->surface_) video->renderer_ = SDL_CreateSoftwareRenderer(video->surface_);
  }
  if (!video->renderer_) {
    error = std::string("cannot draw at all: ") + SDL_GetError();
    return nullptr;
  }
  return video;
}

SdlVideo::~SdlVideo() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_initialized_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlVideo::renderer_name() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

}  // namespace selvora::sdl
