/*
 * Turns two keys into app lifecycle events on SDL's queue, so they arrive through the normal event
 * loop.
 */
#include "platform/sdl/desktop_lifecycle.hpp"

#include <initializer_list>

namespace selvora::sdl {

namespace {

void push(std::initializer_list<Uint32> types) {
  for (Uint32 type : types) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
}

}  // namespace

bool DesktopLifecycle::handle(const SDL_KeyboardEvent& e) {
  // A held key repeats; without this F9 would flip back and forth.
  if (e.repeat) return false;
  switch (e.keysym.scancode) {
    case SDL_SCANCODE_F9:
      // Flipped first: the first press pushes the background pair, the second the foreground pair.
      in_background_ = !in_background_;
      if (in_background_)
        push({SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND});
      else
        push({SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND});
      return true;
    case SDL_SCANCODE_F10:
      push({SDL_APP_LOWMEMORY});
      return true;
    default:
      return false;
  }
}

}  // namespace selvora::sdl
