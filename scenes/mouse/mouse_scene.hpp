#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "TOPO" (`mc_topo_s999_607`): the mouse sits under the tree with three chestnuts. A touch on
/// a chestnut makes it jump and the mouse look up; a touch on the mouse makes it eat one. After
/// the third, play returns to the tree.
class MouseScene : public SceneClip {
 public:
  explicit MouseScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void rest(int meal);
  void eat(int meal);
  void chestnut_touched(int n);
  void look_check();

  CrownPair crown_{"scuoti_selvora_livello14", "check_fine_anim_selvora14"};
};

}  // namespace selvora
