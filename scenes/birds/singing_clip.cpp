/*
 * Ties a bird's cries, its song loop and its leaf's stops to frames of their clips. The loop frame
 * sends the song back to frame 1, so the exit run is reached by a jump from outside.
 */
#include "scenes/birds/singing_clip.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "scenes/birds/flocks.hpp"

namespace selvora {

SingingClip::SingingClip(Clip& self, const Song& song) : Behaviour(self) {
  for (int frame : song.cries) sound_on_frame(frame, song.cry);
  on_frame(song.loop, [this] { this->self().goto_and_play(1); });
  stop_on_frame(song.stop);
}

void SingingClip::declare(Needs& needs, const Song& song) {
  needs.frame(song.cls, song.stop);
  // A label at or before the loop frame would lead back into the song, and one past the stop frame
  // would miss the stop.
  needs.label_within(song.cls, song.exit_label, song.loop + 1, song.stop, "",
                     "the exit run after the loop frame " + std::to_string(song.loop) +
                         ", up to the stop frame " + std::to_string(song.stop));
  needs.sound(song.cry);
}

BirdLeaf::BirdLeaf(Clip& self, bool rests_by_itself) : Behaviour(self) {
  if (rests_by_itself) stop_on_frame(1);
  stop_on_frame(self.total_frames());
}

}  // namespace selvora
