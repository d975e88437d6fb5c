#pragma once

#include <string>

namespace selvora::sdl {

// Lines of the device log (SDL's application log, standard error by default), at SDL's
// priorities: what the book does as information, what goes wrong as a warning (the book goes on
// without it) or an error (it cannot go on), and the book's own debug lines.

void log_debug(const std::string& line);
void log_info(const std::string& line);
void log_warning(const std::string& line);
void log_error(const std::string& line);

}  // namespace selvora::sdl
