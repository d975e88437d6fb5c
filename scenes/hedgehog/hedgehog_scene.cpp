#include "scenes/hedgehog/hedgehog_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kHedgehogs = "mc_riccio_s6_375";
constexpr const char* kFalling = "riccio_sinistra";
constexpr const char* kLying = "RiccioSxDisteso";
constexpr const char* kUpright = "RiccioSxRetto";
constexpr const char* kStuck = "RiccioDx";
constexpr const char* kAttempt = "RiccioDx_tentativo";
constexpr const char* kGetUp = "RiccioSx_Alza";
constexpr const char* kBend = "RiccioSx_Piega";

constexpr const char* kStuck1 = "RICCIsistacca1";
constexpr const char* kStuck2 = "RICCIsistacca2";
constexpr const char* kLaunch = "ricciolanciariccio";

constexpr int kFall = 2, kStage1 = 27, kStage2 = 66, kDisarming = 72, kExit = 162;
// Touches that get the left hedgehog up: on itself, or on the right one in stage 1.
constexpr int kLeftTouches = 3, kRightTouches = 6;
// The right hedgehog alone launches in stage 2 only after this many touches and one more.
constexpr int kRightStage2Touches = 100;
// The stage 1 count on the right hedgehog once it has moved the scene on.
constexpr int kRightReleased = -100;

constexpr const char* kFallingClass = "riccio_mc2_376";
constexpr int kFallSound = 2, kLanded = 19;
constexpr const char* kStuckClass = "hedgehog_pose_stuck";

}  // namespace

HedgehogScene::HedgehogScene(Clip& self) : SceneClip(self) {
  on_frame(1, [this] {
    touch_point_mode();
    arm_crown(crown_);
  });
  on_frame(kFall, [this] {
    if (Clip* left = this->self().child(kFalling)) left->goto_and_play(kFall);
  });
  resting_frame(kStage1, [this] { stage1(); });
  resting_frame(kStage2, [this] { stage2(); });
  on_frame(kDisarming, [this] {
    disarm_crown(crown_);
    play_sound(kLaunch);
  });
  exit_frame(kExit);
}

void HedgehogScene::stage1() {
  conteggio_riccio_sx_ = 0;
  conteggio_riccio_destra_ = 0;
  attach(kLying, Kind::touch_begin, "RICCIO_RiccioSx_tentativo",
         [this] { RICCIO_RiccioSx_tentativo(); });
  attach(kStuck, Kind::touch_begin, "RICCIO_RiccioDx_tentativo",
         [this] { RICCIO_RiccioDx_tentativo(); });
}

void HedgehogScene::stage2() {
  attach(kUpright, Kind::touch_begin, "RICCIO_PiegaTronco", play_from(kBend));
  attach(kStuck, Kind::touch_begin, "RICCIO_RiccioDx", [this] { RICCIO_RiccioDx(); });
  conteggio_ = 0;
}

// Stays attached: a touch while the lying hedgehog is still shown starts its getting-up again.
void HedgehogScene::RICCIO_RiccioSx_tentativo() {
  play_sound(kStuck1);
  if (++conteggio_riccio_sx_ < kLeftTouches) {
    if (Clip* left = self().child(kLying)) left->play();
    return;
  }
  play_sound(kStuck2);
  self().goto_and_play(kGetUp);
}

// Attached from stage 1 until it has fired six times, so that in stage 2 it answers before
// RICCIO_RiccioDx and may still move the scene on from the resting frame 66.
void HedgehogScene::RICCIO_RiccioDx_tentativo() {
  if (++conteggio_riccio_destra_ < kRightTouches) {
    right_attempt();
    return;
  }
  detach(kStuck, Kind::touch_begin, "RICCIO_RiccioDx_tentativo");
  conteggio_riccio_destra_ = kRightReleased;
  self().play();
  play_sound(kStuck2);
}

void HedgehogScene::RICCIO_RiccioDx() {
  if (++conteggio_ <= kRightStage2Touches) {
    right_attempt();
    return;
  }
  self().goto_and_play(kBend);
}

void HedgehogScene::right_attempt() {
  if (Clip* right = self().child(kStuck)) right->goto_and_play(kAttempt);
  play_sound(kStuck1);
}

void HedgehogScene::declare(Needs& needs) {
  SceneNeeds(needs, kHedgehogs, kExit)
      .pose(kFalling, kFall)
      .pose(kLying, kStage1)
      .pose(kStuck, kStage1)
      .pose(kUpright, kStage2)
      .pose(kStuck, kStage2)
      .run(kGetUp, kStage1, kStage2)
      .run(kBend, kStage2, kDisarming)
      .sound(kStuck1)
      .sound(kStuck2)
      .sound(kLaunch);
}

FallingHedgehog::FallingHedgehog(Clip& self) : Behaviour(self) {
  stop_on_frame(1);
  sound_on_frame(kFallSound, "RICCIcadonodall_albero");
  stop_on_frame(kLanded);
}

void FallingHedgehog::declare(Needs& needs) {
  needs.frame(kFallingClass, kLanded);
  needs.sound("RICCIcadonodall_albero");
}

void declare_hedgehog_attempt(Needs& needs) {
  needs.label_within(kStuckClass, kAttempt, 2, 2, "", "the attempt that follows its rest");
}

}  // namespace selvora
