#pragma once

#include <string>
#include <vector>

namespace selvora {

/// One line of a scenario script.
struct Command {
  int line = 0;
  std::string verb;               ///< "wait", "expect scene", "set field" ...
  std::vector<std::string> args;  ///< the last argument takes the rest of the line
};

/// Parses a script; on failure returns false with a message naming the line in `error`.
bool parse_script(const std::string& text, std::vector<Command>& out, std::string& error);

/// A script line that stops the run: status 1 for a failed expect, 2 for a line that cannot run.
struct ScriptFailure {
  int status;
  std::string message;
};

/// Reads `text` as a whole finite number; false when it is not one.
bool read_number(const std::string& text, double& out);
/// A command's argument `i` as a number; a ScriptFailure when it is not one.
double script_number(const Command& c, size_t i);
/// The same, within [least, most]; outside it the script cannot run.
double script_number(const Command& c, size_t i, double least, double most);

/// The longest time one command may take on the virtual clock (a day), and the most steps of a
/// drag or frames of a `frames` command: beyond them a script is surely mistaken.
inline constexpr double kLongestWaitMs = 24 * 3600 * 1000.0;
inline constexpr double kMostSteps = 100000;

/// The timing of a `drag`: its duration in ms and its number of moves.
struct DragTiming {
  double ms;
  int steps;
};
DragTiming drag_timing(const Command& c);

}  // namespace selvora
