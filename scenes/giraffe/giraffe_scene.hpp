#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "09_GIRAFFA" (`mc_giraffa_s9_574`): touched, the giraffe hangs from the crown; a touch on
/// its head brings it down head first, one on its body brings it down on its feet, and from
/// there it goes back up to hang, until two counters send it up into the crown. Every move of
/// the giraffe shakes the crown; a touch on the crown makes the hanging giraffe react.
class GiraffeScene : public SceneClip {
 public:
  explicit GiraffeScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void GIRAFFA_sospesa();
  void GIRAFFA_testata();
  void GIRAFFA_piedi();
  void GIRAFFA_sospesa2();
  void GIRAFFA_sale();
  void GIRAFFA_testata2();
  void GIRAFFA_piedi2();
  void still_hanging_head();
  void stop_hanging();
  void play_hanging();
  void hanging_react();

  int giraffa_testa_volte_ = 0;
  int giraffa_corpo_volte_ = 0;
  CrownPair crown_{"scuoti_selvora_livello9", "check_fine_anim_selvora9", Kind::touch_begin,
                   [this] { hanging_react(); }};
};

}  // namespace selvora
