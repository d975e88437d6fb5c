#include "scenes/kangaroo/kangaroo_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kBouncing = "CanguFermo";
constexpr const char* kResting = "cangu_fermo";
constexpr const char* kJump = "cangu_salto";
constexpr const char* kLeave = "cangu_sale";
constexpr int kRestingFrame = 24, kJumpEnd = 60, kDisarming = 64;
constexpr int kJumpsBeforeLeaving = 3;

// The one stage: a touch on the button makes the kangaroo jump, up to the jump's end; the leaving
// sound plays where the crown is disarmed.
constexpr SceneStage kStages[] = {
    {kRestingFrame, "CanguFermo_btn", "Cangu_salta1", kJump, kJumpEnd}};
constexpr SceneSound kSounds[] = {{kDisarming, "cangurouscita"}};
constexpr SceneTable kTable{"mc_canguro_s4_555", kStages, kSounds, kDisarming, 110};

}  // namespace

// Its exit leads on to the bird scene that the story gives the kangaroo's step.
KangarooScene::KangarooScene(Clip& self) : SceneClip(self) {
  script_table(kTable,
               [this](const SceneStage& s) {
                 attach(s.pose, Kind::touch_begin, s.touch, [this] { Cangu_salta1(); });
                 touch_point_mode();
                 arm_crown(crown_);
               },
               {&crown_});
  on_frame(kJumpEnd, [this] { this->self().goto_and_stop(kResting); });
}

void KangarooScene::Cangu_salta1() {
  if (count_cangu_ >= kJumpsBeforeLeaving) {
    self().goto_and_play(kLeave);
    count_cangu_ = 0;
    return;
  }
  self().goto_and_play(kJump);
  ++count_cangu_;
}

void KangarooScene::declare(Needs& needs) {
  SceneNeeds(needs, kTable)
      .instance(kBouncing)
      .label_on(kResting, kRestingFrame, "resting frame")
      .run(kLeave, kJumpEnd, kDisarming);  // after the jump, which would bring it back to rest
}

}  // namespace selvora
