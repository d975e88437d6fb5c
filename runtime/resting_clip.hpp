#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace selvora {

/// A clip that rests on its frame 1 until something plays it: a run played from its rest, or
/// from one of its labels, goes to its last frame and wraps back to the rest, or, with
/// `rests_again_at`, goes back to its rest from that frame.
class RestingClip : public Behaviour {
 public:
  explicit RestingClip(Clip& self, int rests_again_at = 0) : Behaviour(self) {
    stop_on_frame(1);
    if (rests_again_at) on_frame(rests_again_at, [this] { this->self().goto_and_stop(1); });
  }
};

}  // namespace selvora
