#include "scenes/mole/mole_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kClass = "mc_talpa_s13_499";
constexpr const char* kMole = "talpa";
constexpr double kRestingRate = 35;
constexpr int kDisarming = 422, kExit = 423;

struct MoleStage {
  int resting_frame;
  const char* handler;
  const char* run;  ///< the reaction a touch plays, from its label
  int reaches;      ///< the frame the reaction plays on to
};

constexpr MoleStage kStages[] = {
    {34, "talpa_next0", "tap 1", 170},
    {170, "talpa_next2", "tap 2", 251},
    {251, "talpa_next3", "tap 3", kDisarming},
};

struct FrameSound {
  int frame;
  const char* asset;
};

constexpr FrameSound kSounds[] = {
    {2, "TALPA_Discesaalbero"}, {108, "TALPA_Tap1"}, {189, "TALPA_Tap2"}, {267, "TALPA_Tap3"}};

constexpr const char* kWaitingClass = "talpa_stiracchio_500";
constexpr int kWaitingSoundFrame = 9;
constexpr const char* kWaitingSound = "TALPA_Attesa";

}  // namespace

MoleScene::MoleScene(Clip& self) : SceneClip(self) {
  for (const FrameSound& s : kSounds) sound_on_frame(s.frame, s.asset);
  for (const MoleStage& s : kStages) {
    const bool first = &s == &kStages[0];
    // A touch targets the latest stage armed: the stage before steps aside.
    resting_frame(s.resting_frame, [this, &s, first] {
      if (first) {
        stage().set_frame_rate(kRestingRate);
      } else {
        detach(kMole, Kind::touch_begin, (&s)[-1].handler);
      }
      attach(kMole, Kind::touch_begin, s.handler, play_from(s.run));
      if (first) arm_crown(crown_);
    });
  }
  disarming_frame(kDisarming, {&crown_});
  exit_frame(kExit);
}

void MoleScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kClass, kExit);
  scene.instance(kMole);
  for (const MoleStage& s : kStages) scene.run(s.run, s.resting_frame, s.reaches);
  for (const FrameSound& s : kSounds) scene.frame(s.frame).sound(s.asset);
}

MoleWaiting::MoleWaiting(Clip& self) : Behaviour(self) {
  on_frame(kWaitingSoundFrame, [this] { this->self().stage().sound().play(kWaitingSound, 0, 0); });
}

void MoleWaiting::declare(Needs& needs) {
  needs.frame(kWaitingClass, kWaitingSoundFrame);
  needs.sound(kWaitingSound);
}

}  // namespace selvora
