#include "scenes/kangaroo/kangaroo_scene.hpp"

#include "core/root_state.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "tree/story_table.hpp"

namespace selvora {

namespace {

constexpr const char* kScene = "mc_canguro_s4_555";
constexpr const char* kBouncing = "CanguFermo";
constexpr const char* kButton = "CanguFermo_btn";
constexpr const char* kResting = "cangu_fermo";
constexpr const char* kJump = "cangu_salto";
constexpr const char* kLeave = "cangu_sale";
constexpr const char* kLeavingSound = "cangurouscita";
constexpr int kRestingFrame = 24, kJumpEnd = 60, kDisarming = 64, kExit = 110;
constexpr int kJumpsBeforeLeaving = 3;

}  // namespace

KangarooScene::KangarooScene(Clip& self) : SceneClip(self) {
  resting_frame(kRestingFrame, [this] {
    attach(kButton, Kind::touch_begin, "Cangu_salta1", [this] { Cangu_salta1(); });
    touch_point_mode();
    arm_crown(crown_);
  });
  on_frame(kJumpEnd, [this] { this->self().goto_and_stop(kResting); });
  on_frame(kDisarming, [this] {
    play_sound(kLeavingSound);
    disarm_crown(crown_);
  });
  on_frame(kExit,
           [this] { leave_to(bird_scene_after_kangaroo(root_state(stage()).count_scossa)); });
}

void KangarooScene::Cangu_salta1() {
  if (count_cangu >= kJumpsBeforeLeaving) {
    self().goto_and_play(kLeave);
    count_cangu = 0;
    return;
  }
  self().goto_and_play(kJump);
  ++count_cangu;
}

void KangarooScene::declare(Needs& needs) {
  SceneNeeds(needs, kScene, kExit)
      .instance(kBouncing)
      .instance(kButton)
      .label_on(kResting, kRestingFrame, "resting frame")
      .run(kJump, kRestingFrame, kJumpEnd)
      .run(kLeave, kJumpEnd, kDisarming)  // after the jump, which would bring it back to rest
      .sound(kLeavingSound);
}

}  // namespace selvora
