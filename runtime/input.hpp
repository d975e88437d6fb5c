#pragma once

#include <functional>
#include <string>

#include "runtime/geometry.hpp"

namespace selvora {

/// How touches are delivered: as touch points (touch begin, tap) or as gestures (swipe, pan).
/// Clicks and the stage's press / move / release arrive in both.
enum class InputMode { touch, gesture };

enum class Kind {
  touch_begin,  ///< a finger goes down on the target
  tap,          ///< a finger goes down and comes up on the target
  click,        ///< press and release on the target, first finger
  press,        ///< stage: the first finger goes down anywhere
  move,         ///< stage: the first finger moves
  release,      ///< stage: the first finger comes up
  swipe,
  pan,
  accel,  ///< an accelerometer reading
  check,  ///< a per-frame check, run after the frame's scripts
};

enum class PanPhase { begin, update, end };

/// What a handler is told. Fields not meaningful for the kind are left at their defaults.
struct Event {
  Point pos;                     ///< finger position, design units
  std::string target;            ///< instance name of the innermost named clip under the finger
  int swipe_x = 0, swipe_y = 0;  ///< swipe offsets: -1, 0 or 1 (up is -1)
  double pan_x = 0, pan_y = 0;
  PanPhase phase = PanPhase::begin;
  double ax = 0, ay = 0, az = 0;  ///< acceleration in units of standard gravity
};

using Handler = std::function<void(const Event&)>;

}  // namespace selvora
