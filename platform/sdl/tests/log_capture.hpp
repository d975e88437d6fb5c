/*
 * Redirects SDL's log output into a list of strings for as long as an object lives, then puts the
 * former output function back.
 */
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace selvora::sdl::testing {

/// Collects the lines SDL's log receives while it lives.
class LogCapture {
 public:
  LogCapture() {
    SDL_LogGetOutputFunction(&previous_, &previous_data_);
    SDL_LogSetOutputFunction(&LogCapture::keep, this);
  }
  // Nested captures must end in reverse order, or an outdated function and pointer would be put
  // back.
  ~LogCapture() { SDL_LogSetOutputFunction(previous_, previous_data_); }
  // SDL holds this object's address, so a copy would not receive lines, yet would reset the output
  // when destroyed.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  static void SDLCALL keep(void* self, int, SDL_LogPriority, const char* message) {
    static_cast<LogCapture*>(self)->lines_.emplace_back(message);
  }

  SDL_LogOutputFunction previous_ = nullptr;
  void* previous_data_ = nullptr;
  std::vector<std::string> lines_;
};

}  // namespace selvora::sdl::testing
