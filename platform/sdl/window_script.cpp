/*
 * Plays a script against the stage's clock. play_due works in a fixed order: queued drag steps,
 * then a wait for a tick, then the next command once due_ms_ is reached. run only sets these up
 * for the timed commands and carries out the others at once, until the script ends or a
 * ScriptFailure stops it.
 */
#include "platform/sdl/window_script.hpp"

#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "platform/sdl/device_facts.hpp"
#include "runtime/script/scripted_web.hpp"
#include "runtime/stage.hpp"
#include "runtime/stores.hpp"

namespace selvora::sdl {

namespace {

std::string at_line(const Command& c, const std::string& text) {
  return "line " + std::to_string(c.line) + ": " + text;
}

}  // namespace

WindowScript::WindowScript(std::vector<Command> commands, Hooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

// Checks the waits in the same order as play_due, so the time given is that of the step it will
// take next.
double WindowScript::next_due_ms(const Stage& stage) const {
  if (finished_) return std::numeric_limits<double>::infinity();
  if (!pending_.empty()) return pending_.front().at_ms;
  if (until_tick_) return stage.next_frame_ms();
  return due_ms_;
}

void WindowScript::play_due(Stage& stage, double now_ms) {
  // Null until this call starts a command: a drag step queued by an earlier call that fails first
  // is reported without a line.
  const Command* at = nullptr;
  try {
    while (!finished_) {
      if (!pending_.empty()) {
        if (pending_.front().at_ms > now_ms) return;
        const Timed step = std::move(pending_.front());
        pending_.pop_front();
        stage.play_to(step.at_ms);
        step.fn();
        continue;
      }
      if (until_tick_) {
        while (stage.current_tick() < *until_tick_ && stage.next_frame_ms() <= now_ms)
          stage.play_to(stage.next_frame_ms());
        if (stage.current_tick() < *until_tick_) return;
        until_tick_.reset();
        // What follows counts from the frame that ended the wait, so `frames 2` begun at 330 moves
        // the due time to 400.
        due_ms_ = stage.clock().now();
      }
      if (due_ms_ > now_ms) return;
      stage.play_to(due_ms_);
      // Tested after the due time, so a `wait` at the end of the script is waited out.
      if (next_ == commands_.size()) {
        finished_ = true;
        return;
      }
      at = &commands_[next_++];
      run(stage, *at);
    }
  } catch (const ScriptFailure& f) {
    finished_ = true;
    status_ = f.status;
    message_ = at ? at_line(*at, f.message) : f.message;
  }
}

// The timed commands are paced on the real clock; the rest take no time.
void WindowScript::run(Stage& s, const Command& c) {
  if (c.verb == "wait") {
    // Added to the due time, not to the real clock, so a late loop does not shift later commands.
    due_ms_ += script_number(c, 0, 0, kLongestWaitMs);
  } else if (c.verb == "frames") {
    until_tick_ = s.current_tick() + static_cast<uint64_t>(script_number(c, 0, 0, kMostSteps));
  } else if (c.verb == "drag") {
    const DragTiming timing = drag_timing(c);
    const Point a{script_number(c, 0), script_number(c, 1)};
    const Point b{script_number(c, 2), script_number(c, 3)};
    s.input().press(a);
    const int n = timing.steps;
    // From 0 to 100 in 2 steps over 200 ms, this queues 50 at +100 and 100 at +200. The steps hold
    // the stage by reference, so it must live until they have played.
    for (int i = 1; i <= n; ++i) {
      const Point p{a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n};
      pending_.push_back({due_ms_ + timing.ms * i / n, [&s, p] { s.input().move(p); }});
    }
    pending_.push_back({due_ms_ + timing.ms, [&s, b] { s.input().release(b); }});
    due_ms_ += timing.ms;
  } else {
    run_instant(s, c, hooks_);
  }
}

}  // namespace selvora::sdl
