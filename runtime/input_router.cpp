/*
 * Turns finger, sensor and key input into events for the stage's handlers. press records where,
 * when and over which clips the finger went down; move and release compare against that record to
 * find pans, swipes and clicked clips, and do nothing unless a press came first. The mode picks
 * the events: bubbling touches in touch mode, pans and swipes in gesture mode, clicks and
 * stage-level finger events in both. Handlers run in the middle of these methods and may change
 * the display.
 */
#include "runtime/input_router.hpp"

#include <cmath>

#include "runtime/stage.hpp"
#include "runtime/stage_hooks.hpp"

namespace selvora {

namespace {

// Gesture mode: a release this quick and this far from its press is a swipe.
constexpr double kSwipeMaxMs = 700;
constexpr double kSwipeMinDistance = 60;
constexpr double kPanStartDistance = 10;

// Innermost clip first, then its parents; a null clip gives an empty path, so nothing bubbles.
std::vector<Clip*> path_to(Clip* clip) {
  std::vector<Clip*> out;
  for (; clip; clip = clip->parent()) out.push_back(clip);
  return out;
}

}  // namespace

void InputRouter::set_mode(InputMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  detail::StageHooks(stage_).changed();
  stage_.events().mode(mode == InputMode::touch ? "touch" : "gesture");
}

void InputRouter::on_key(const std::string& name, const std::shared_ptr<Clip>& owner,
                         std::function<void(KeyEvent&)> fn) {
  // The first handler under a name stays until off_key removes it; a later one is dropped.
  for (const auto& k : keys_)
    if (k.name == name) return;
  // The flag is kept because an expired weak pointer looks the same as one that never had an
  // owner.
  keys_.push_back({name, owner, owner != nullptr, std::move(fn)});
  detail::StageHooks(stage_).changed();
}

void InputRouter::off_key(const std::string& name) {
  if (std::erase_if(keys_, [&](const KeyHandler& k) { return k.name == name; }))
    detail::StageHooks(stage_).changed();
}

void InputRouter::key(const std::string& key) {
  detail::StageHooks(stage_).changed();
  KeyEvent e{key};
  // Handlers may add or remove keys, so the loop runs over a copy; one removed during this event
  // can still receive it.
  const auto snapshot = keys_;
  for (const auto& k : snapshot) {
    if (e.stopped) break;
    auto owner = k.owner.lock();
    if (!k.has_owner || (owner && owner->alive())) k.fn(e);
  }
  // Stopping the event does not cancel the default action; that takes prevent_default.
  if (!e.prevented && key == "back" && back_default_) back_default_();
}

void InputRouter::bubble(Kind kind, const std::vector<Clip*>& path, const Event& e) {
  std::vector<std::shared_ptr<Clip>> held;  // handlers may take these clips off the display
  for (Clip* c : path) held.push_back(c->shared_from_this());
  for (const auto& c : held)
    if (c->alive()) stage_.handlers().deliver(kind, c.get(), e);
}

void InputRouter::press(Point p) {
  detail::StageHooks(stage_).changed();
  finger_down_ = true;
  down_at_ = last_at_ = p;
  down_ms_ = stage_.clock().now();
  panning_ = false;
  Clip* target = stage_.hit(p);
  const auto path = path_to(target);
  down_path_.clear();
  for (Clip* c : path) down_path_.push_back(c->weak_from_this());
  const Event e{p, target ? target->name() : ""};
  if (mode_ == InputMode::touch) {
    bubble(Kind::touch_begin, path, e);
    stage_.handlers().deliver(Kind::touch_begin, nullptr, e);
  }
  stage_.handlers().deliver(Kind::press, nullptr, e);
}

void InputRouter::move(Point p) {
  if (!finger_down_) return;
  detail::StageHooks(stage_).changed();
  Clip* target = stage_.hit(p);
  stage_.handlers().deliver(Kind::move, nullptr, Event{p, target ? target->name() : ""});
  track_gesture(p, false);
  // Set after track_gesture, which needs the previous position for the pan's step.
  last_at_ = p;
}

void InputRouter::release(Point p) {
  if (!finger_down_) return;
  detail::StageHooks(stage_).changed();
  finger_down_ = false;
  Clip* target = stage_.hit(p);
  const Event e{p, target ? target->name() : ""};
  stage_.handlers().deliver(Kind::release, nullptr, e);
  std::vector<Clip*> both;
  // Hit again, as a release handler may have changed the display. A clip must also have been under
  // the finger at the press: down on one button and up on its sibling reaches just their shared
  // parents.
  for (Clip* c : path_to(stage_.hit(p)))
    for (const auto& w : down_path_)
      if (w.lock().get() == c) both.push_back(c);
  if (mode_ == InputMode::touch) bubble(Kind::tap, both, e);
  bubble(Kind::click, both, e);
  track_gesture(p, true);
  down_path_.clear();
}

void InputRouter::track_gesture(Point p, bool up) {
  if (mode_ != InputMode::gesture) return;
  const double dx = p.x - down_at_.x, dy = p.y - down_at_.y;
  if (!up) {
    // Pressed at x 0 and moved to 6, then 12: the first move is under 10, the second begins the
    // pan with an update of 6, not 12.
    if (!panning_ && std::hypot(dx, dy) >= kPanStartDistance) {
      panning_ = true;
      pan(0, 0, PanPhase::begin);
    }
    if (panning_) pan(p.x - last_at_.x, p.y - last_at_.y, PanPhase::update);
    return;
  }
  if (panning_) pan(0, 0, PanPhase::end);
  panning_ = false;
  if (stage_.clock().now() - down_ms_ > kSwipeMaxMs || std::hypot(dx, dy) < kSwipeMinDistance)
    return;
  // Ties go to the vertical. From (100, 500) to (130, 420) in 300 ms is about 85 units, more up
  // than right, so swipe(0, -1).
  if (std::fabs(dy) >= std::fabs(dx))
    swipe(0, dy < 0 ? -1 : 1);
  else
    swipe(dx < 0 ? -1 : 1, 0);
}

void InputRouter::swipe(int offset_x, int offset_y) {
  if (mode_ != InputMode::gesture) return;
  detail::StageHooks(stage_).changed();
  Event e;
  e.swipe_x = offset_x;
  e.swipe_y = offset_y;
  stage_.handlers().deliver(Kind::swipe, nullptr, e);
}

void InputRouter::pan(double dx, double dy, PanPhase phase) {
  if (mode_ != InputMode::gesture) return;
  detail::StageHooks(stage_).changed();
  Event e;
  e.pan_x = dx;
  e.pan_y = dy;
  e.phase = phase;
  stage_.handlers().deliver(Kind::pan, nullptr, e);
}

void InputRouter::accelerometer(double x, double y, double z) {
  // A reading no handler hears changes nothing: a still scene stays still while a phone's sensor
  // streams its readings.
  if (!stage_.handlers().listens(Kind::accel, nullptr)) return;
  detail::StageHooks(stage_).changed();
  Event e;
  e.ax = x;
  e.ay = y;
  e.az = z;
  stage_.handlers().deliver(Kind::accel, nullptr, e);
}

}  // namespace selvora
