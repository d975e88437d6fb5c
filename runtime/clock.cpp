/*
 * Keeps pending calls in a map sorted by due time and takes them off its front one by one, moving
 * the clock to the moment of the call taken. Cancelling sets a flag on the shared Call record, and
 * the entry stays queued until its turn. Timer builds on this by holding the handle of its pending
 * call.
 */
#include "runtime/clock.hpp"

#include <limits>

#include "runtime/clip.hpp"

namespace selvora {

Clock::Handle Clock::after(double delay_ms, const std::shared_ptr<Clip>& owner,
                           std::function<void()> fn) {
  auto call = std::make_shared<Call>();
  call->fn = std::move(fn);
  call->owner = owner;
  call->has_owner = owner != nullptr;
  ++revision_;
  // The sequence number keeps keys unique, so calls due at the same moment neither collide nor
  // swap. A negative or NaN delay counts as zero.
  due_.emplace(std::make_pair(now_ + (delay_ms > 0 ? delay_ms : 0), seq_++), call);
  return call;
}

double Clock::next_due() const {
  return due_.empty() ? std::numeric_limits<double>::infinity() : due_.begin()->first.first;
}

double Clock::next_live_due() const {
  for (const auto& [at, call] : due_) {
    if (call->cancelled) continue;
    if (call->has_owner) {
      auto owner = call->owner.lock();
      if (!owner || !owner->alive()) continue;
    }
    return at.first;
  }
  return std::numeric_limits<double>::infinity();
}

bool Clock::run_next(double t) {
  if (due_.empty() || due_.begin()->first.first > t) return false;
  auto it = due_.begin();
  set_now(it->first.first);
  // This copy keeps the running function alive after the erase and after a Timer resets its own
  // handle.
  Handle call = it->second;
  due_.erase(it);
  // A dropped call still returns true, because an entry was taken off the queue.
  if (call->cancelled) return true;
  if (call->has_owner) {
    auto owner = call->owner.lock();
    if (!owner || !owner->alive()) return true;
  }
  call->cancelled = true;  // a call runs once
  ++revision_;
  if (call->fn) call->fn();
  return true;
}

void Timer::start() {
  if (running()) return;
  pending_ = clock_.after(delay_, owner_.lock(), [this] {
    pending_.reset();
    // The handler may replace itself or take this timer away: run a copy, touch nothing after.
    auto fn = fn_;
    if (fn) fn();
  });
}

void Timer::stop() {
  if (!pending_) return;
  pending_->cancelled = true;
  pending_.reset();
  ++clock_.revision_;
}

}  // namespace selvora
