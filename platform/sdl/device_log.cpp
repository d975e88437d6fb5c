/*
 * Sends each line to SDL's application log at the function's own priority; the line is an argument
 * to a fixed "%s" format, so percent signs in it print unchanged.
 */
#include "platform/sdl/device_log.hpp"

#include <SDL.h>

namespace selvora::sdl {

void log_debug(const std::string& line) {
  SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void log_info(const std::string& line) {
  SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void log_warning(const std::string& line) {
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void log_error(const std::string& line) {
  SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

}  // namespace selvora::sdl
