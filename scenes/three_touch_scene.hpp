#pragma once

#include "runtime/behaviour.hpp"

namespace selvora {

inline constexpr int kTouchStages = 3;

/// One stage: the frame where the animal waits, the handler of the touch that the resting frame
/// arms and the label it plays the reaction from, and the reaction's sound with its frame.
struct TouchStage {
  int resting_frame;
  const char* handler;
  const char* label;
  int sound_frame;  ///< the label must come before it, or a touch would not play the sound
  const char* sound;
};

/// What one three-touch scene clip holds; the scenes of this shape differ only in these values.
struct ThreeTouchLayout {
  const char* clip_class;
  const char* target;  ///< the touch target, present at every resting frame
  int rate_frame;      ///< the opening frame that sets 35 frames a second; 0: none before the rest
  int climb_frame;     ///< the opening frame that plays the climb-down sound
  const char* climb_sound;
  TouchStage stages[kTouchStages];
  int disarming_frame;
  int exit_frame;
  const char* crown_handler;  ///< armed for clicks, with its per-frame check
  const char* crown_check;
  bool sets_touch_point_mode = false;  ///< at the first rest; otherwise the tree's mode holds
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
