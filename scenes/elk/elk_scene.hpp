#pragma once

#include "runtime/sound_player.hpp"
#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "05_ALCE" (`mc_alce_s5_563`): the elk stands under the leaves that fell with it; its first
/// two touches give small shakes, the third the big shake that throws the leaves off; then it
/// looks up, and one more touch makes it fly off.
class ElkScene : public SceneClip {
 public:
  explicit ElkScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void Alce_scuote1();
  void look_up(const SceneStage& s);

  int count_alce_ = 0;
  CrownPair crown_{"scuoti_selvora_livello15", "check_fine_anim_selvora15"};
};

/// The elk with leaves `alce_fermo_foglie_210`: it laughs at frame 22 of each pass of its idle
/// loop and cuts the laugh off at frame 88.
class ElkWithLeaves : public Behaviour {
 public:
  explicit ElkWithLeaves(Clip& self);
  static void declare(Needs& needs);

 private:
  ChannelId laugh_ = kNoChannel;
};

/// The elk looking up `alce_fermo_568`: rests on frame 1; played from "alce_guarda_start" it
/// raises its head with `ALCEGUARDASU` and then loops from "alce_guarda".
class ElkLookingUp : public Behaviour {
 public:
  explicit ElkLookingUp(Clip& self);
  static void declare(Needs& needs);
};

}  // namespace selvora
