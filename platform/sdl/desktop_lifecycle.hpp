#pragma once

#include <SDL.h>

namespace selvora::sdl {

/// A phone's lifecycle played on the desktop: F9 sends the app to the background and brings it
/// back in turn, F10 gives a low-memory notice. Each key pushes the very events SDL gives on
/// Android and iOS into SDL's queue, so that what follows runs as it would there.
class DesktopLifecycle {
 public:
  /// Pushes the events of the key `e`, if it is one of them; false for any other key.
  bool handle(const SDL_KeyboardEvent& e);
  bool in_background() const { return in_background_; }

 private:
  bool in_background_ = false;
};

}  // namespace selvora::sdl
