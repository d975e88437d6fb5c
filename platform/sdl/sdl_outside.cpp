/*
 * Hands web addresses to the system and reports to the event sink: a refused address is only
 * logged, an accepted one is announced before SDL tries it.
 */
#include "platform/sdl/sdl_outside.hpp"

#include <SDL.h>

#include "runtime/web_address.hpp"

namespace selvora::sdl {

bool may_open_outside(const std::string& url) {
  return is_web_address(url);
}

void SdlOutside::open(const std::string& url) {
  if (!may_open_outside(url)) {
    events_.log("outside: refused " + url + " (only http and https open outside)");
    return;
  }
  events_.open(url);
  if (SDL_OpenURL(url.c_str()) != 0)
    events_.log("outside: cannot open " + url + " (" + SDL_GetError() + ")");
}

}  // namespace selvora::sdl
