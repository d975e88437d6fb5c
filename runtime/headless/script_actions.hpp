#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/device.hpp"
#include "runtime/geometry.hpp"
#include "runtime/headless/scenario.hpp"

namespace selvora {

class HeadlessWeb;
class Stage;

/// A script line that stops the run: status 1 for a failed expect, 2 for a line that cannot run.
struct ScriptFailure {
  int status;
  std::string message;
};

/// What a script's lines before `start` set up for the launch.
struct ScriptSetup {
  DeviceInfo device;
  std::optional<uint64_t> seed;  ///< none: the runner's own choice
  bool network = false;          ///< whether the web view's pages load
  std::vector<std::tuple<std::string, std::string, double>> stores;  ///< values before launch
};

/// Parses a screen given as WxH@DPI (`640x1136@326`) into `device`; false when it is not one.
bool parse_screen(const std::string& text, DeviceInfo& device);

/// Takes the setup lines (device, lang, syslang, platform, seed, net, set store, start) off
/// `script` and applies them to `setup`. False, with `error` naming the line, for a bad value or
/// a setup line after play has begun.
bool take_setup(std::vector<Command>& script, ScriptSetup& setup, std::string& error);

/// What the commands reach outside the stage.
struct ScriptHooks {
  HeadlessWeb* web = nullptr;                           ///< for `web go`
  std::string data_dir;                                 ///< for `expect store`
  std::function<void(const std::string&)> trace_line;   ///< `field` and `fail` lines
  std::function<std::string(const std::string&)> shot;  ///< "" or what went wrong
  std::function<bool(const std::string&)> sounding;     ///< whether an asset sounds now
};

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

/// True for the commands that take time (wait, frames, drag): each runner paces those itself.
bool is_timed(const std::string& verb);

/// Carries out a command that takes no time on `stage` (input, fields, goto, web, shot and every
/// expect). Throws ScriptFailure; a failed expect writes its `fail` line first.
void run_instant(Stage& stage, const Command& c, const ScriptHooks& hooks);

}  // namespace selvora
