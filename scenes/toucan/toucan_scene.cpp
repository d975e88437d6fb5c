#include "scenes/toucan/toucan_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kToucan = "mc_tucano_s8_415";
constexpr const char* kJuggling = "tucano_giocoliere";
constexpr const char* kJugglingStart = "tucano_giocola_A_432";

// The stages in their order; the run of each reaches the next one's resting frame, the last
// one's leaves the scene. Stages 1 to 4 arm a crown pair of their own, 1 to 3 disarm it again
// when their run starts.
constexpr SceneStage kStages[] = {
    {17, "TucaFermo1", "TUCANO_botta1", "tuca_botta1"},
    {56, "TucaFermoMela", "TUCANO_botta2", "tuca_botta2"},
    {95, "TucaFermoAran", "TUCANO_botta3", "tuca_botta3"},
    {134, "TucaFermoPera", "TUCANO_giocola", "tuca_giocola"},
    {155, "Area_tucano", "TUCANO_mangia", "tuca_mangia"},
    {194, "TucaFermo2", "TUCANO_vola", "tuca_vola"},
};
constexpr int kFruitStages = 3, kCrownStages = 4, kEating = 4;
constexpr int kDisarming = 220, kExit = 266;

constexpr const char* kJuggler = "TucaGiocola";
constexpr const char* kPassEnd = "Tuca_FineLoop";
// The juggling clip shows its start up to the first pass; the frame after a pass starts the next.
constexpr int kFirstPass = 20, kNextPass = 38;

}  // namespace

ToucanScene::ToucanScene(Clip& self) : SceneClip(self) {
  for (int i = 0; i < int(std::size(kStages)); ++i)
    resting_frame(kStages[i].rest, [this, i] { arm_stage(i); });
  disarming_frame(kDisarming, {&crowns_[0], &crowns_[1], &crowns_[2], &crowns_[3]});
  exit_frame(kExit);
}

void ToucanScene::arm_stage(int stage) {
  const SceneStage& s = kStages[stage];
  attach(s.pose, Kind::touch_begin, s.touch, touch_at(stage));
  if (stage >= kCrownStages) return;
  touch_point_mode();
  arm_crown(crowns_[stage]);
}

// Stages 1 to 3 still the crown while their run plays; the juggling waits for the end of a pass.
std::function<void()> ToucanScene::touch_at(int stage) {
  if (stage == kEating) return [this] { TUCANO_mangia(); };
  if (stage >= kFruitStages) return play_from(kStages[stage].run);
  return [this, stage] {
    disarm_crown(crowns_[stage]);
    self().goto_and_play(kStages[stage].run);
  };
}

// The toucan finishes the juggling pass under way before it eats.
void ToucanScene::TUCANO_mangia() {
  detach(kStages[kEating].pose, Kind::touch_begin, kStages[kEating].touch);
  if (Clip* juggler = self().child(kJuggler))
    juggler->on(Kind::check, "TUCANO_CheckLoop", [this](const Event&) { TUCANO_CheckLoop(); });
}

void ToucanScene::TUCANO_CheckLoop() {
  Clip* juggler = self().child(kJuggler);
  if (!juggler || juggler->current_label() != kPassEnd) return;
  juggler->off(Kind::check, "TUCANO_CheckLoop");
  juggler->stop();
  self().goto_and_play(kStages[kEating].run);
}

void ToucanScene::declare(Needs& needs) {
  SceneNeeds(needs, kToucan, kExit).stages(kStages, kDisarming).instance(kJuggler);
}

ToucanJuggling::ToucanJuggling(Clip& self) : Behaviour(self) {
  on_frame(kNextPass, [this] { this->self().goto_and_play(kFirstPass); });
}

void ToucanJuggling::declare(Needs& needs) {
  needs.frame(kJuggling, kNextPass);
  needs.label_within(kJuggling, kPassEnd, kFirstPass, kNextPass - 1, "",
                     "the end of a juggling pass, which the eating waits for");
}

ToucanJugglingStart::ToucanJugglingStart(Clip& self) : Behaviour(self) {
  sound_on_frame(6, "TUCANOiniziogiocoliere2");
  sound_on_frame(11, "TUCANOgiocoliereloop");
  stop_on_frame(19);
}

void ToucanJugglingStart::declare(Needs& needs) {
  needs.frame(kJugglingStart, 19);
  needs.sound("TUCANOiniziogiocoliere2");
  needs.sound("TUCANOgiocoliereloop");
}

}  // namespace selvora
