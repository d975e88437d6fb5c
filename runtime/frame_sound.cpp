/*
 * Binds one sound to one frame of a clip class through a small behaviour built for each clip.
 */
#include "runtime/frame_sound.hpp"

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

class SoundOnFrame : public Behaviour {
 public:
  SoundOnFrame(Clip& self, const FrameSound& clip) : Behaviour(self) {
    sound_on_frame(clip.frame, clip.sound);
  }
};

}  // namespace

void add_frame_sound(Behaviours& behaviours, const FrameSound& clip) {
  // Both lambdas copy the struct but not the text it points to, so its strings must outlive them.
  behaviours.add(
      clip.clip_class, [clip](Clip& c) { return std::make_unique<SoundOnFrame>(c, clip); },
      [clip](Needs& needs) {
        needs.frame(clip.clip_class, clip.frame);
        needs.sound(clip.sound);
      });
}

}  // namespace selvora
