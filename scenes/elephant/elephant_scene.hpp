#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "ELEFANTE" (`mc_elefante_se_337`): the elephant jumps once per touch at three rests; after
/// the third jump the tree dances, the chestnut jumps at a touch, and a mouse comes out of the
/// crown; a touch on the mouse makes it eat, and play returns to the tree.
class ElephantScene : public SceneClip {
 public:
  explicit ElephantScene(Clip& self);
  static void declare(Needs& needs);

 private:
  struct Rest;
  static const Rest kRests[];
  void rest(const Rest& r);
  void jump(const Rest& r);
  void castagna_elefante_salta();
  void TOPO_mangia4();
  void show_crown(bool shown);

  CrownPair crown_dance_{"scuoti_selvora_livello18", "check_fine_anim_selvora18"};
};

/// The elephant's body `ele_corpoB_fermo_274`: rests on frame 1; played from "elefante_standby"
/// it loops its idle, turning with `ELEFANTESIGIRA` at frame 25 of every pass.
class ElephantBody : public Behaviour {
 public:
  explicit ElephantBody(Clip& self);
  static void declare(Needs& needs);
};

}  // namespace selvora
