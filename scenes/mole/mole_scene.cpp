#include "scenes/mole/mole_scene.hpp"

#include <iterator>

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kClass = "mc_talpa_s13_499";
constexpr const char* kMole = "talpa";
constexpr double kRestingRate = 35;
constexpr int kDisarming = 422, kExit = 423;

constexpr int kClimbDownSoundFrame = 2;
constexpr const char* kClimbDownSound = "TALPA_Discesaalbero";

struct MoleStage {
  int resting_frame;
  const char* handler;
  const char* run;  ///< the reaction a touch plays, from its label, on to the next rest
  int sound_frame;  ///< the reaction's sound, which its label must come before
  const char* sound;
};

constexpr MoleStage kStages[] = {
    {34, "talpa_next0", "tap 1", 108, "TALPA_Tap1"},
    {170, "talpa_next2", "tap 2", 189, "TALPA_Tap2"},
    {251, "talpa_next3", "tap 3", 267, "TALPA_Tap3"},
};
constexpr int kStageCount = std::size(kStages);

constexpr const char* kWaitingClass = "talpa_stiracchio_500";
constexpr int kWaitingSoundFrame = 9;
constexpr const char* kWaitingSound = "TALPA_Attesa";

}  // namespace

MoleScene::MoleScene(Clip& self) : SceneClip(self) {
  sound_on_frame(kClimbDownSoundFrame, kClimbDownSound);
  for (int i = 0; i < kStageCount; ++i) {
    resting_frame(kStages[i].resting_frame, [this, i] { arm_stage(i); });
    sound_on_frame(kStages[i].sound_frame, kStages[i].sound);
  }
  disarming_frame(kDisarming, {&crown_});
  exit_frame(kExit);
}

// A touch targets the latest stage armed: the stage before steps aside. The handler stays
// attached through its reaction, so a touch then plays that reaction again from its label.
void MoleScene::arm_stage(int index) {
  if (index == 0) {
    stage().set_frame_rate(kRestingRate);
    arm_crown(crown_);
  } else {
    detach(kMole, Kind::touch_begin, kStages[index - 1].handler);
  }
  attach(kMole, Kind::touch_begin, kStages[index].handler, play_from(kStages[index].run));
}

void MoleScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kClass, kExit);
  scene.instance(kMole).frame(kClimbDownSoundFrame).sound(kClimbDownSound);
  for (const MoleStage& s : kStages)
    scene.frame(s.resting_frame).run(s.run, s.resting_frame, s.sound_frame).sound(s.sound);
}

MoleWaiting::MoleWaiting(Clip& self) : Behaviour(self) {
  on_frame(kWaitingSoundFrame, [this] { this->self().stage().sound().play(kWaitingSound, 0, 0); });
}

void MoleWaiting::declare(Needs& needs) {
  needs.frame(kWaitingClass, kWaitingSoundFrame);
  needs.sound(kWaitingSound);
}

}  // namespace selvora
