#pragma once

namespace selvora {

class Behaviours;

/// A clip class that plays `sound` once, a fresh instance, each time its play head enters
/// `frame`: a waiting loop that sighs, hums or bounces once a pass.
struct FrameSound {
  const char* clip_class;
  int frame;
  const char* sound;
};

/// Binds `clip.clip_class` to that behaviour and declares the frame and the sound it needs.
void add_frame_sound(Behaviours& behaviours, const FrameSound& clip);

}  // namespace selvora
