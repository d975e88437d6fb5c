#pragma once

#include <memory>

#include "runtime/tween.hpp"

namespace selvora {

class Clip;
class Stage;

/// The three swing animators, on the rotations of the trunk, the crown and the crown's moving
/// part. Any of them is absent when its clip is.
struct SwingAnimators {
  std::unique_ptr<Tween> trunk, crown, part;

  /// An animator of `clip`'s rotation from `from` to `to`, running at once; none without a clip.
  static std::unique_ptr<Tween> make(Stage& stage, Clip* clip, double from, double to,
                                     double seconds);
  /// Freezes all three where they are.
  void stop();
  /// All three go on from where they are to `to`, the crown part over `part_seconds`.
  void continue_to(double to, double seconds, double part_seconds);
  void restart();
};

}  // namespace selvora
