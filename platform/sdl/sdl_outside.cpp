#include "platform/sdl/sdl_outside.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace selvora::sdl {

bool may_open_outside(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos || colon + 3 == url.size()) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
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
