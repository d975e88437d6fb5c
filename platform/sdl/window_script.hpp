#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/device.hpp"
#include "runtime/headless/scenario.hpp"

namespace selvora {
class HeadlessWeb;
class Stage;
}  // namespace selvora

namespace selvora::sdl {

/// What a scenario's lines before `start` set up for a run on the device.
struct ScriptSetup {
  DeviceInfo device;             ///< starts as the device's own facts
  std::optional<uint64_t> seed;  ///< none: a seed of the moment
  bool network = false;          ///< whether the web view's pages load
  std::vector<std::tuple<std::string, std::string, double>> stores;  ///< values before launch
};

/// Takes the setup lines (device, lang, syslang, platform, seed, net, set store, start) off the
/// front of `script` and applies them to `setup`. False, with `error` naming the line, for a bad
/// value or a setup line after the play has begun.
bool take_setup(std::vector<Command>& script, ScriptSetup& setup, std::string& error);

/// Plays a scenario's commands on the real window as the real clock reaches their times: the
/// stage is first brought to each command's own time, so a window run follows the same schedule
/// as a headless one. Runs to the end of the script, or stops at the first failed `expect`
/// (status 1) or at a command that cannot run (status 2).
class WindowScript {
 public:
  struct Hooks {
    HeadlessWeb* web = nullptr;                           ///< for `web go`
    std::string data_dir;                                 ///< for `expect store`
    std::function<void(const std::string&)> trace_line;   ///< `field` and `fail` lines
    std::function<std::string(const std::string&)> shot;  ///< "" or what went wrong
    std::function<bool(const std::string&)> sounding;     ///< whether an asset sounds now
  };
  WindowScript(std::vector<Command> commands, Hooks hooks);

  /// Plays every command due by `now_ms`.
  void play_due(Stage& stage, double now_ms);
  /// When the next command is due, in ms of the stage's clock; never when the script has ended.
  double next_due_ms(const Stage& stage) const;
  bool finished() const { return finished_; }
  /// 0 while all is well; 1 after a failed expect; 2 after a command that cannot run.
  int status() const { return status_; }
  const std::string& message() const { return message_; }

 private:
  struct Timed {
    double at_ms;
    std::function<void()> fn;
  };
  void run(Stage& stage, const Command& c);
  void expect(Stage& stage, const Command& c);

  std::vector<Command> commands_;
  Hooks hooks_;
  std::size_t next_ = 0;
  double due_ms_ = 0;
  std::optional<uint64_t> until_tick_;  // `frames N` waits for this tick
  std::deque<Timed> pending_;           // the moves and the release of a drag
  bool finished_ = false;
  int status_ = 0;
  std::string message_;
};

}  // namespace selvora::sdl
