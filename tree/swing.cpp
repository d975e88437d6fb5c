// The release swing: legs of shrinking amplitude, leaves and rustles, and the end-of-swing test.

#include <cmath>

#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

constexpr double kLegSeconds = 0.2;
constexpr double kLastPartLegSeconds = 0.1;
constexpr double kAmplitudeLossPerLeg = 5;
constexpr double kLeafThreshold = 8;
constexpr double kFirstSoundDelayMs = 100;

}  // namespace

void TreeScene::release_swing(double r) {
  s_.estremi = std::fabs(r);
  // The trunk's animator is made last so that it steps last: when it reports the end of a leg
  // the other two have reached theirs, and the next leg starts all three from the leg's end.
  const Clip* p = crown_part();
  const double p_rotation = p ? p->rotation() : 0;
  swing_.part = SwingAnimators::make(stage_, crown_part(), p_rotation, -p_rotation, kLegSeconds);
  swing_.crown = SwingAnimators::make(stage_, crown(), r, -r, kLegSeconds);
  swing_.trunk = SwingAnimators::make(stage_, trunk(), r, -r, kLegSeconds);
  if (swing_.trunk) swing_.trunk->on_finish([this] { onMotionFinish_animazione(); });
  stage_.after(kFirstSoundDelayMs, owner(), [this] { timedLeafFallSound(); });
}

// The end of one leg.
void TreeScene::onMotionFinish_animazione() {
  if (s_.no_scosso == 1) return;
  s_.estremi -= kAmplitudeLossPerLeg;
  if (s_.estremi > 0) {
    if (s_.estremi > kLeafThreshold) leaves_.drop(trunk_rotation());
    next_leg();
    return;
  }
  end_swing();
}

void TreeScene::next_leg() {
  timedLeafFallSound();
  if (s_.flag_direction == 0) {
    swing_.continue_to(-s_.estremi, kLegSeconds, kLegSeconds);
    s_.flag_direction = 1;
  } else {
    swing_.continue_to(s_.estremi, kLegSeconds, kLegSeconds);
    s_.flag_direction = 0;
  }
  swing_.restart();
}

// The last leg back to upright, then the end-of-swing test.
void TreeScene::end_swing() {
  leaves_.rewind();
  swing_.continue_to(0, kLegSeconds, kLastPartLegSeconds);
  if (swing_.trunk) swing_.trunk->on_finish(nullptr);
  if (s_.flag_frusta_movimento || s_.swipeDistance > const_swipeDistance) {
    carica_livello_game();
    return;
  }
  timers_.idleTimer->start();
  s_.swipeDistance = 0;
}

// The crown rustles louder the wider the swing.
void TreeScene::timedLeafFallSound() {
  const double e = s_.estremi;
  if (e <= 2) return;
  stage_.sound().play(e <= 20   ? "SELVORA_small"
                      : e <= 30 ? "SELVORA_medium"
                                : "SELVORAscuotimento",
                      0, 0);
}

}  // namespace selvora
