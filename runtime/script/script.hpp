#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace selvora {

/// One line of a scenario script.
struct Command {
  int line = 0;
  std::string verb;               ///< "wait", "expect scene", "set field" ...
  std::vector<std::string> args;  ///< the last argument takes the rest of the line
};

/// The longest line a script may have: a longer one is surely not a script's, and is refused
/// (named by its number) without ever being held whole.
inline constexpr std::size_t kLongestScriptLine = 4096;

/// The first words of a recorded session's first line, and its last line: a recording without
/// the last was cut short (by a full disk, or a crash while it was made).
inline constexpr std::string_view kRecordingBegins = "# A session of Selvora recorded";
inline constexpr std::string_view kRecordingEnds = "# The recording ends here.";

/// Parses a script; on failure returns false with a message naming the line in `error`. `cut`,
/// if given, is set for a recorded session that lacks its last line.
bool parse_script(std::istream& in, std::vector<Command>& out, std::string& error,
                  bool* cut = nullptr);
bool parse_script(const std::string& text, std::vector<Command>& out, std::string& error);

/// A script's words as a message quotes them: whole when short, else their first characters
/// and "...".
std::string excerpt(const std::string& text);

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
