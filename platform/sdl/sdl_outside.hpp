#pragma once

#include <string>

#include "runtime/event_sink.hpp"
#include "runtime/web_view.hpp"

namespace selvora::sdl {

/// True for the addresses the book may send outside: http and https, nothing else.
bool may_open_outside(const std::string& url);

/// Opens addresses in the system's browser or store through SDL_OpenURL; any other scheme is
/// refused with a log line.
class SdlOutside final : public Outside {
 public:
  explicit SdlOutside(EventSink& events) : events_(events) {}
  void open(const std::string& url) override;

 private:
  EventSink& events_;
};

}  // namespace selvora::sdl
