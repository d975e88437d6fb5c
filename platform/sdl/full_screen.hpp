#pragma once

#include <SDL.h>

namespace selvora::sdl {

/// Full screen on and off for a window (F11). SDL's own full screen asks the window manager for
/// it; on X11 without one nothing on the screen changes while SDL already takes the window to be
/// the display's size, so the book drew for a size the window did not have, cut, and touches
/// missed. On X11 the window itself is made borderless and as large as its display instead,
/// which every X server honours, with or without a window manager; elsewhere SDL's full screen.
class FullScreen {
 public:
  explicit FullScreen(SDL_Window* window) : window_(window) {}
  bool on() const { return on_; }
  void toggle();

 private:
  SDL_Window* window_;
  bool on_ = false;
  SDL_Rect windowed_{};  // where the window stood before full screen
};

}  // namespace selvora::sdl
