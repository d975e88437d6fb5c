#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace selvora {

class Clip;

/// The book's clock in milliseconds and its schedule of timers and delayed calls. Calls due at
/// the same moment run in the order they were scheduled.
class Clock {
 public:
  struct Call {
    std::function<void()> fn;
    std::weak_ptr<Clip> owner;  ///< the call is dropped once its owner is gone
    bool has_owner = false;
    bool cancelled = false;
  };
  using Handle = std::shared_ptr<Call>;

  double now() const { return now_; }
  /// Schedules `fn` `delay_ms` from now; it is dropped if `owner` has gone by then.
  Handle after(double delay_ms, const std::shared_ptr<Clip>& owner, std::function<void()> fn);
  /// Time of the next scheduled call, or infinity when there is none.
  double next_due() const;
  /// Time of the next call that will run (neither cancelled nor its owner gone), or infinity.
  double next_live_due() const;
  /// Runs the next call if it is due at or before `t`, moving the clock to its time.
  bool run_next(double t);
  /// Moves the clock to `t` (never backwards).
  void set_now(double t) {
    if (t > now_) now_ = t;
  }
  /// Counts the calls scheduled, cancelled and run: what frames could see of the schedule.
  uint64_t revision() const { return revision_; }

 private:
  friend class Timer;
  double now_ = 0;
  uint64_t seq_ = 0;
  uint64_t revision_ = 0;
  std::map<std::pair<double, uint64_t>, Handle> due_;
};

/// A one-shot timer. Starting it while it runs keeps its time; stopping it resets it.
class Timer {
 public:
  Timer(Clock& clock, std::shared_ptr<Clip> owner, double delay_ms, std::function<void()> fn)
      : clock_(clock), owner_(std::move(owner)), delay_(delay_ms), fn_(std::move(fn)) {}
  ~Timer() { stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Starts the timer from zero unless it is already running.
  void start();
  /// Stops the timer and sets it back to zero.
  void stop();
  /// Stops, zeroes and starts again.
  void restart() {
    stop();
    start();
  }
  bool running() const { return pending_ && !pending_->cancelled; }
  /// Replaces (or with nullptr removes) what the timer does when it fires.
  void set_handler(std::function<void()> fn) { fn_ = std::move(fn); }

 private:
  Clock& clock_;
  std::weak_ptr<Clip> owner_;
  double delay_;
  std::function<void()> fn_;
  Clock::Handle pending_;
};

}  // namespace selvora
