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
  void rest(int jump);
  void jump(int jump);
  void castagna_elefante_salta();
  void TOPO_mangia4();
  void show_crown(bool shown);

  /// The crown pair of each of the three jumps' rests, which the jump disarms.
  CrownPair jump_crowns_[3] = {
      {"scuoti_selvora_livello19", "check_fine_anim_selvora19"},
      {"scuoti_selvora_livello16", "check_fine_anim_selvora16"},
      {"scuoti_selvora_livello17", "check_fine_anim_selvora17"},
  };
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
