#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// Each panda scene waits for three touches, one per stage.
inline constexpr int kPandaStages = 3;

/// One stage of a panda scene: the frame where the panda waits, the handler of its touch and
/// the label that plays the reaction from, and the reaction's sound with the frame that plays it.
struct PandaStage {
  int resting_frame;
  const char* handler;
  const char* label;
  const char* sound;
  int sound_frame;
};

/// What one panda scene clip holds: the three variants differ only in these values.
struct PandaVersion {
  const char* clip_class;
  PandaStage stages[kPandaStages];
  int disarming_frame;
  int exit_frame;
  bool sets_touch_point_mode;  ///< the others keep the mode the tree scene set
  const char* crown_handler;
  const char* crown_check;
};

extern const PandaVersion kPanda1, kPanda2, kPanda3;

/// "12_PANDA", "12_PANDA_v2", "12_PANDA_v3": the panda climbs down the trunk, then reacts to
/// three touches, one per stage, each with its own sound; the third reaction takes it back
/// into the tree. The panda's touch stays armed through each reaction, so a touch during one
/// plays that reaction again from its label. The crown answers clicks throughout.
class PandaScene : public SceneClip {
 public:
  PandaScene(Clip& self, const PandaVersion& version);
  static void declare(Needs& needs, const PandaVersion& version);

 private:
  void arm_stage(int index);

  const PandaVersion& version_;
  CrownPair crown_;
};

/// The waiting panda `panda_fermo_117`: it loops and hums each time it shows its frame 19.
class PandaWaiting : public Behaviour {
 public:
  static constexpr const char* clip_class = "panda_fermo_117";
  explicit PandaWaiting(Clip& self);
  static void declare(Needs& needs);
};

}  // namespace selvora
