/*
 * Gives a singing bird its cries, its loop and its stop, and a leaf its resting points. Both work
 * through frame callbacks alone; the move to the exit run comes from the bird scene.
 */
#include "scenes/birds/singing_clip.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "scenes/birds/flocks.hpp"

namespace selvora {

SingingClip::SingingClip(Clip& self, const Song& song) : Behaviour(self) {
  for (int frame : song.cries)
    on_frame(frame, [this, cry = song.cry] { this->self().stage().sound().play(cry, 0, 0); });
  // The exit label lies after this frame, so a bird sent there no longer meets the jump back and
  // runs on to `stop`.
  on_frame(song.loop, [this] { this->self().goto_and_play(1); });
  on_frame(song.stop, [this] { this->self().stop(); });
}

void SingingClip::declare(Needs& needs, const Song& song) {
  needs.frame(song.cls, song.stop);
  // The range starts one past the loop frame: for loop 118 and stop 132 the label must be within
  // 119 to 132.
  needs.label_within(song.cls, song.exit_label, song.loop + 1, song.stop, "",
                     "the exit run after the loop frame " + std::to_string(song.loop) +
                         ", up to the stop frame " + std::to_string(song.stop));
  needs.sound(song.cry);
}

BirdLeaf::BirdLeaf(Clip& self, bool rests_by_itself) : Behaviour(self) {
  if (rests_by_itself) on_frame(1, [this] { this->self().stop(); });
  // The last frame is read once, when the leaf is made.
  on_frame(self.total_frames(), [this] { this->self().stop(); });
}

}  // namespace selvora
