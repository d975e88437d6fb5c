#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "13_TALPA" (`mc_talpa_s13_499`): the mole climbs down, then answers three touches with three
/// reactions, each with its sound, and the scene returns to the tree. The mole's touch stays
/// armed through a reaction, so a touch then starts that reaction again; the crown answers
/// completed clicks only.
class MoleScene : public SceneClip {
 public:
  explicit MoleScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void arm_stage(int index);
  CrownPair crown_{"scuoti_selvora_livello20t1", "check_fine_anim_selvora20t1", Kind::click};
};

/// The mole's waiting clip `talpa_stiracchio_500`: it stretches with a small sound each time it
/// shows its frame 9.
class MoleWaiting : public Behaviour {
 public:
  explicit MoleWaiting(Clip& self);
  static void declare(Needs& needs);
};

}  // namespace selvora
