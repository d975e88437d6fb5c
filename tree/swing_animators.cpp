/*
 * Makes and steers the tweens that rotate the trunk, the crown and the crown's moving part. Each
 * pointer is tested before use, so a missing clip leaves its own part still while the others go
 * on.
 */
#include "tree/swing_animators.hpp"

#include "runtime/clip.hpp"

namespace selvora {

std::unique_ptr<Tween> SwingAnimators::make(Stage& stage, Clip* clip, double from, double to,
                                            double seconds) {
  if (!clip) return nullptr;
  return std::make_unique<Tween>(stage, clip->shared_from_this(), Property::rotation, from, to,
                                 seconds);
}

void SwingAnimators::stop() {
  for (Tween* t : {trunk.get(), crown.get(), part.get()})
    if (t) t->stop();
}

void SwingAnimators::continue_to(double to, double seconds, double part_seconds) {
  if (trunk) trunk->continue_to(to, seconds);
  if (crown) crown->continue_to(to, seconds);
  // The part has its own time so that it can settle early: end_swing() gives it 0.1 s against 0.2
  // s for the other two.
  if (part) part->continue_to(to, part_seconds);
}

void SwingAnimators::restart() {
  for (Tween* t : {trunk.get(), crown.get(), part.get()})
    if (t) t->restart();
}

}  // namespace selvora
