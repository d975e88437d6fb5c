/*
 * Sends each log line to the device log, then any trace.
 */
#include "platform/sdl/device_events.hpp"

#include "platform/sdl/device_log.hpp"

namespace selvora::sdl {

void DeviceEvents::log(const std::string& text) {
  log_debug(text);
  if (trace_) trace_->log(text);
}

}  // namespace selvora::sdl
