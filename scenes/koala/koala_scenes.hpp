#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "01_KOALA" (`mc_s1_koala_363`): four stages of one touch each; the first makes the koala
/// jump, the other three take it back up the tree step by step. The handlers stay attached.
class KoalaScene : public SceneClip {
 public:
  explicit KoalaScene(Clip& self);
  static void declare(Needs& needs);

 private:
  CrownPair crown_{"scuoti_selvora_livello20", "check_fine_anim_selvora20"};
};

/// "01b_KOALA_2" (`mc_koala2_s1b_373`): the seated koala leaves at the first touch.
class KoalaSecondScene : public SceneClip {
 public:
  explicit KoalaSecondScene(Clip& self);
  static void declare(Needs& needs);

 private:
  CrownPair crown_{"scuoti_selvora_livello25", "check_fine_anim_selvora25"};
};

/// "02_KOALA bis" (`mc_koala_bis_s1_3_552`): the crown answers already while the koala
/// arrives; a touch on the seated koala plays its leaving run, again while it is still shown.
class KoalaBisScene : public SceneClip {
 public:
  explicit KoalaBisScene(Clip& self);
  static void declare(Needs& needs);

 private:
  CrownPair crown_{"scuoti_selvora_livello2", "check_fine_anim_selvora2"};
};

}  // namespace selvora
