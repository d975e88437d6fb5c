/*
 * Plays a script in one call: run_scenario takes the data folder, then a Runner gets the setup
 * from the script, builds the stage from it and steps through the commands on the virtual clock.
 * Failures travel as a thrown ScriptFailure, which run catches, labels with the script line and
 * turns into the exit status. The folder is taken first because launching may write stores into
 * it.
 */
#include "runtime/headless/scenario.hpp"

#include <ostream>

#include "runtime/data_folder_lock.hpp"
#include "runtime/ending_signals.hpp"
#include "runtime/headless/headless_world.hpp"
#include "runtime/script/instant.hpp"
#include "runtime/script/setup.hpp"

namespace selvora {

namespace {

// A run ended by a signal exits as a shell reports a process the signal ended.
constexpr int kEndedBySignal = 128;

class Runner {
 public:
  Runner(const Book& book, const std::string& data_dir, std::ostream& trace)
      : book_(book), data_dir_(data_dir), world_(book.library, &trace, data_dir) {}

  // Returns 0, or the exit status with `failure` set.
  int run(std::vector<Command> script, ScriptFailure& failure);

 private:
  void launch(const ScriptSetup& setup);
  void step(const Command& c);

  const Book& book_;
  std::string data_dir_;
  HeadlessWorld world_;
  std::unique_ptr<Fields> fields_;
  ScriptHooks hooks_;
};

void Runner::launch(const ScriptSetup& setup) {
  if (!setup.stores.empty()) {
    // Values already on the device before launch are written without a trace line.
    EventSink quiet;
    Stores device(data_dir_, quiet);
    for (const auto& [store, key, value] : setup.stores) device.open(store).set(key, value);
    // Flushed before the stage is made, so the values are written before the book starts.
    device.flush();
  }
  world_.web.set_network(setup.network);
  Stage& stage = world_.make_stage(book_.behaviours, {setup.device});
  stage.random().seed(setup.seed.value_or(1));
  stage.input().set_back_default([&stage] { stage.log("back key: the app would close"); });
  if (book_.make_fields) fields_ = book_.make_fields(stage);
  // The root state is made from the stage, so it can be handed over only now, but still before
  // start; without make_fields the stage gets null.
  stage.set_fields(fields_.get());
  hooks_.web = &world_.web;
  hooks_.data_dir = data_dir_;
  hooks_.trace_line = [this](const std::string& line) { world_.trace->line(line); };
  if (book_.shot)
    hooks_.shot = [this](const std::string& file, ShotArea area) {
      return book_.shot(*world_.stage, file, area);
    };
  hooks_.sounding = [this](const std::string& asset) { return world_.sound.sounding(asset); };
  stage.start();
}

// The timed commands run on the virtual clock; the rest take no time.
void Runner::step(const Command& c) {
  Stage& s = *world_.stage;
  const double now = s.clock().now();
  if (c.verb == "wait") {
    s.advance_to(now + script_number(c, 0, 0, kLongestWaitMs));
  } else if (c.verb == "frames") {
    s.run_frames(static_cast<int>(script_number(c, 0, 0, kMostSteps)));
  } else if (c.verb == "drag") {
    const DragTiming timing = drag_timing(c);
    const Point a{script_number(c, 0), script_number(c, 1)};
    const Point b{script_number(c, 2), script_number(c, 3)};
    s.input().press(a);
    const int n = timing.steps;
    for (int i = 1; i <= n; ++i) {
      // Each time is reckoned from the drag's start, so rounding does not add up. With 4 steps
      // over 200 ms from x = 100 to 300, the moves come at 50, 100, 150 and 200 ms, at x = 150,
      // 200, 250 and 300; the release follows at the last point.
      s.advance_to(now + timing.ms * i / n);
      s.input().move({a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
    }
    s.input().release(b);
  } else {
    run_instant(s, c, hooks_);
  }
}

int Runner::run(std::vector<Command> script, ScriptFailure& failure) {
  ScriptSetup setup;
  std::string error;
  if (!take_setup(script, setup, error)) {
    failure = {2, error};
    return 2;
  }
  launch(setup);
  // Stays null until the first command, so a failure before it carries no line number.
  const Command* at = nullptr;
  try {
    for (const Command& c : script) {
      at = &c;
      // Looked at only between commands, so a wait under way finishes first. SIGTERM, 15, gives
      // status 143.
      if (const int signal = ending_signal())
        throw ScriptFailure{kEndedBySignal + signal,
                            std::string("ended by ") + signal_name(signal)};
      step(c);
    }
    world_.stores.flush();
    return 0;
  } catch (const ScriptFailure& f) {
    failure = f;
    if (at) failure.message = "line " + std::to_string(at->line) + ": " + f.message;
    // A failed expect (1) or a signal (above 128) still saves the stores; a script that cannot run
    // (2) does not.
    if (f.status != 2) world_.stores.flush();  // what a close saves, as the book played it
    return f.status;
  }
}

}  // namespace

int run_scenario(const std::vector<Command>& script, const Book& book, const std::string& data_dir,
                 std::ostream& trace, std::ostream& errors) {
  std::string error;
  // Declared before the runner, so the folder is let go only after the runner and its world are
  // destroyed.
  const auto held = DataFolderLock::take(data_dir, error);
  if (!held) {
    errors << "selvora: " << error << "\n";
    return 2;
  }
  Runner runner(book, data_dir, trace);
  ScriptFailure failure{0, ""};
  const int status = runner.run(script, failure);
  if (status != 0) errors << "selvora: script " << failure.message << "\n";
  return status;
}

}  // namespace selvora
