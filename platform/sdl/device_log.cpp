/*
 * Logs at warning priority; percent signs in a line print literally.
 */
#include "platform/sdl/device_log.hpp"

#include <SDL.h>

namespace selvora::sdl {

void device_log(const std::string& line) {
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

}  // namespace selvora::sdl
