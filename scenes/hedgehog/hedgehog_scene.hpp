#pragma once

#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

/// "06_RICCIO" (`mc_riccio_s6_375`): two hedgehogs have landed, the left one lying, the right
/// one stuck by its spines to the trunk. Three touches on the left one, or six on the right
/// one, get the left one up; then it bends the trunk and launches the other away. The crown
/// answers from the first frame until the launch.
class HedgehogScene : public SceneClip {
 public:
  explicit HedgehogScene(Clip& self);
  static void declare(Needs& needs);

 private:
  void stage1();
  void stage2();
  void RICCIO_RiccioSx_tentativo();
  void RICCIO_RiccioDx_tentativo();
  void RICCIO_RiccioDx();
  void right_attempt();

  int conteggio_riccio_sx_ = 0;
  int conteggio_riccio_destra_ = 0;
  int conteggio_ = 0;
  CrownPair crown_{"scuoti_selvora_livello21", "check_fine_anim_selvora21"};
};

/// The falling left hedgehog `riccio_mc2_376`: rests on frame 1; played from frame 2 it falls
/// with `RICCIcadonodall_albero` and stops, landed, on frame 19.
class FallingHedgehog : public Behaviour {
 public:
  explicit FallingHedgehog(Clip& self);
  static void declare(Needs& needs);
};

/// What the stuck hedgehog's attempt to come free needs of its content: its label on the frame
/// after its rest.
void declare_hedgehog_attempt(Needs& needs);

}  // namespace selvora
