#pragma once

#include <string>

namespace selvora::sdl {

/// Writes one line to the device log (SDL's application log, standard error by default).
void device_log(const std::string& line);

}  // namespace selvora::sdl
