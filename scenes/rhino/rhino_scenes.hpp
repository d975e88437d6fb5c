#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// What both rhinoceros scenes share: three jolt stages, each with a crown pair of its own, and
/// the swing and the rhinoceros on it, which the crown's touch can set moving.
class RhinoSceneClip : public SceneClip {
 public:
  using SceneClip::SceneClip;

  /// A resting frame of stages 1 to 3 and the touch on its pose, whose run is the jolt.
  using JoltStage = SceneStage;

 protected:
  /// Stops at the stage's resting frame and arms the pose and `crown`; the pose's touch
  /// disarms `crown` and plays the jolt.
  void jolt_stage(const JoltStage& stage, const CrownPair& crown);
  /// Swings the empty swing, where it is shown.
  void play_swing();
  /// Makes the rhinoceros on the swing jump, where it is shown.
  void jump_on_swing();
};

/// "03_RINOCERONTE" (`mc_rino_s03_388`): three jolts, the climb onto the swing, then the swing
/// loop, in which three counted touches on the swinging rhinoceros (one a pass) send it back up.
class RhinoScene : public RhinoSceneClip {
 public:
  explicit RhinoScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void RINO_saltino();
  void end_of_swing_pass();

  CrownPair crowns_[4];
  int count_rino_ = 0;
};

/// "03_RINOCERONTE_v2" (`mc_rinov2_s3b_404`): three jolts with a crown armed for clicks, the
/// climb onto the swing at 30 frames per second, and two touches that take the rhinoceros back
/// up; the crown stays armed to the exit.
class RhinoSecondScene : public RhinoSceneClip {
 public:
  explicit RhinoSecondScene(Clip& self);
  static void declare(Needs& needs);

 private:
  CrownPair crowns_[4];
};

}  // namespace selvora
