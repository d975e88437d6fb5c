/*
 * Moves one numeric property of a clip between two values as the stage's clock advances. The
 * constructor writes the start value and registers the tween with the stage, and the destructor
 * removes it, so the stage must outlive the tween. The clip is held weakly: a tween does not keep
 * it alive. Each step() works out a value from the begin, end and timing fields, and set() writes
 * it to the clip.
 */
#include "runtime/tween.hpp"

#include "runtime/clip.hpp"
#include "runtime/stage.hpp"
#include "runtime/stage_hooks.hpp"

namespace selvora {

namespace {

double ease_in_out(double t) {
  // Two parabolas that meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives -1 + 2.5 * 0.75 =
  // 0.875.
  return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
}

}  // namespace

Tween::Tween(Stage& stage, std::shared_ptr<Clip> target, Property property, double from, double to,
             double seconds)
    : stage_(stage),
      target_(target),
      property_(property),
      begin_(from),
      end_(to),
      duration_ms_(seconds * 1000),
      start_ms_(stage.clock().now()),
      value_(from) {
  set(from);
  detail::StageHooks(stage_).add_tween(this);
}

Tween::~Tween() {
  detail::StageHooks(stage_).remove_tween(this);
}

void Tween::stop() {
  if (!running_) return;
  running_ = false;
  detail::StageHooks(stage_).changed();
}

void Tween::continue_to(double to, double seconds) {
  // Read from the clip, since other code may have moved it after the last set().
  begin_ = read();
  end_ = to;
  duration_ms_ = seconds * 1000;
  start_ms_ = stage_.clock().now();
  running_ = true;
  detail::StageHooks(stage_).changed();
}

void Tween::restart() {
  start_ms_ = stage_.clock().now();
  running_ = true;
  detail::StageHooks(stage_).changed();
  set(begin_);
}

void Tween::step(double now_ms) {
  if (!running_) return;
  detail::StageHooks(stage_).changed();  // a running tween moves on with the clock
  // A tween whose clip is gone ends without calling its finish handler.
  if (target_.expired()) {
    running_ = false;
    return;
  }
  // A zero or negative duration jumps to the end on the first step and avoids the division.
  const double t = duration_ms_ <= 0 ? 1 : (now_ms - start_ms_) / duration_ms_;
  if (t < 1) {
    set(begin_ + (end_ - begin_) * ease_in_out(t < 0 ? 0 : t));
    return;
  }
  set(end_);
  // Cleared before the handler runs, so that a restart() or continue_to() made inside it stays in
  // force.
  running_ = false;
  if (finish_) {
    auto fn = finish_;  // the handler may replace or destroy this tween's handler
    fn();
  }
}

double Tween::read() const {
  auto clip = target_.lock();
  if (!clip) return value_;
  const Transform& t = clip->transform();
  switch (property_) {
    case Property::x:
      return t.x;
    case Property::y:
      return t.y;
    case Property::rotation:
      return t.rotation;
    case Property::scale_x:
      return t.scale_x;
    case Property::scale_y:
      return t.scale_y;
    case Property::alpha:
      return t.alpha;
  }
  return value_;
}

void Tween::set(double v) {
  value_ = v;
  auto clip = target_.lock();
  if (!clip) return;
  switch (property_) {
    case Property::x:
      clip->set_x(v);
      break;
    case Property::y:
      clip->set_y(v);
      break;
    case Property::rotation:
      clip->set_rotation(v);
      break;
    case Property::scale_x:
      clip->set_scale_x(v);
      break;
    case Property::scale_y:
      clip->set_scale_y(v);
      break;
    case Property::alpha:
      clip->set_alpha(v);
      break;
  }
}

}  // namespace selvora
