#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/device.hpp"
#include "runtime/script/instant.hpp"

namespace selvora {
class ScriptedWeb;
class Stage;
}  // namespace selvora

namespace selvora::sdl {

/// Plays a scenario's commands on the real window as the real clock reaches their times: the
/// stage is first brought to each command's own time, so a window run follows the same schedule
/// as a headless one. Runs to the end of the script, or stops at the first failed `expect`
/// (status 1) or at a command that cannot run (status 2).
class WindowScript {
 public:
  using Hooks = ScriptHooks;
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
