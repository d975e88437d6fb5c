/*
 * Switches a window in and out of full screen, on X11 by reshaping the window itself and later
 * putting back the rectangle saved on the way in.
 */
#include "platform/sdl/full_screen.hpp"

#include <string_view>

namespace selvora::sdl {

void FullScreen::toggle() {
  if (!window_) return;
  on_ = !on_;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") {
    SDL_SetWindowFullscreen(window_, on_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  if (on_) {
    // Read before the border goes and the size changes, since leaving full screen restores from
    // it.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect display{0, 0, windowed_.w, windowed_.h};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  SDL_RaiseWindow(window_);
}

}  // namespace selvora::sdl
