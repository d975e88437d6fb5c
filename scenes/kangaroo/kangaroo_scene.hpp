#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "04_CANGURO" (`mc_canguro_s4_555`): the kangaroo bounces on the spot; the first three
/// touches make it jump, the fourth sends it back up, and its exit leads on to a bird scene.
class KangarooScene : public SceneClip {
 public:
  explicit KangarooScene(Clip& self);
  static void declare(Needs& needs);

 private:
  /// Stays attached for the whole scene: a touch during a jump counts too.
  void Cangu_salta1();

  CrownPair crown_{"scuoti_selvora_livello4", "check_fine_anim_selvora4"};
  int count_cangu_ = 0;
};

}  // namespace selvora
