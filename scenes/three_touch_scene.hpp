#pragma once

#include "runtime/behaviour.hpp"
#include "scenes/scene_table.hpp"

namespace selvora {

inline constexpr int kTouchStages = 3;

/// What one three-touch scene clip holds; the scenes of this shape differ only in these values.
struct ThreeTouchLayout {
  const char* clip_class;
  int rate_frame;   ///< the opening frame that sets 35 frames a second; 0: none before the rest
  int climb_frame;  ///< the opening frame that plays the climb-down sound
  const char* climb_sound;
  /// Each stage's pose is the one touch target; its run reaches the frame of its reaction's
  /// sound, which the run's label must come before, or a touch would not play the sound.
  SceneStage stages[kTouchStages];
  int disarming_frame;
  int exit_frame;
  const char* crown_handler;  ///< armed for clicks, with its per-frame check
  const char* crown_check;
  bool sets_touch_point_mode = false;  ///< at the first rest; otherwise the tree's mode holds

  /// The scene clip's frame table, which both its scripts and its content check are made from.
  SceneTable table() const { return {clip_class, stages, {}, disarming_frame, exit_frame}; }
};

/// Binds `layout.clip_class` to a three-touch scene: the animal climbs down, then reacts to
/// three touches on one target, one per stage, each reaction with its sound; the third takes it
/// back into the tree. The first resting frame sets 35 frames a second and arms the crown,
/// which answers completed clicks until the disarming frame. The target's touch stays armed
/// through a reaction, so a touch during one plays it again from its label; the scene never
/// goes back a stage. `also` declares what else the scene's content must hold.
void add_three_touch_scene(Behaviours& behaviours, const ThreeTouchLayout& layout,
                           Behaviours::Declare also = nullptr);

}  // namespace selvora
