#pragma once

#include <span>

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// Each ant scene waits for three touches, one per stage.
inline constexpr int kAntStages = 3;

/// What sets one ant scene apart from the other two: when its opening sets the frame rate and
/// plays the climb down, and the names of its stage labels and handlers.
struct AntVariant {
  const char* clip_class;
  int rate_frame;   ///< the opening frame that sets 35 frames per second
  int climb_frame;  ///< the opening frame that plays the climb-down sound
  const char* stage_labels[kAntStages];
  const char* stage_handlers[kAntStages];
  const char* crown_handler;
  const char* crown_check;
};

/// "14_FORMICA", "14_FORMICA2", "14_FORMICA3": the ant climbs down, then each of three touches
/// on `btn_formica` plays one reaction with its sound; the third runs on back into the tree. A
/// touch goes to the latest stage armed, so a touch during a reaction plays it again.
class AntScene : public SceneClip {
 public:
  AntScene(Clip& self, const AntVariant& variant);
  static void declare(Needs& needs, const AntVariant& variant);

 private:
  void opening_frame(int frame);
  void arm_stage(int index);

  const AntVariant& variant_;
  CrownPair crown_;
};

/// The waiting ant `formica_ferma_164`: it loops, and taps its feet with `FORMICA_Attesa` each
/// time it shows its frame 69.
class AntWaiting : public Behaviour {
 public:
  explicit AntWaiting(Clip& self);
  static void declare(Needs& needs);
};

/// The three ant scenes, one per cycle of the story.
std::span<const AntVariant> ant_variants();

inline constexpr const char* kAntWaitingClass = "formica_ferma_164";

}  // namespace selvora
