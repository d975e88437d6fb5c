/*
 * Runs the three panda scenes from one table of values each, and the hum of the waiting panda. The
 * constructor only binds work to frames: the frame rate, the sounds, the rests, the crown's
 * disarming and the exit. When play comes to a rest, arm_stage puts that stage's handler on the
 * panda, and a touch plays the reaction from its label through its sound frame. declare reads the
 * same tables, so a changed value reaches both.
 */
#include "scenes/panda/panda_scenes.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kPanda = "panda";
constexpr double kPandaFrameRate = 35;
constexpr int kRateFrame = 1;
constexpr int kClimbDownSoundFrame = 2;
constexpr const char* kClimbDownSound = "PANDA_Discesaalbero";

constexpr int kWaitingSoundFrame = 19;
constexpr const char* kWaitingSound = "PANDA_Attesa";

}  // namespace

// clang-format off
const PandaVersion kPanda1{"mc_panda_s12_1_539",
    {{80,  "panda_next0", "tapp1",   "PANDA1_Tap1", 96},
     {231, "panda_next2", "P_tapp2", "PANDA1_Tap2", 232},
     {345, "panda_next3", "P_tapp3", "PANDA1_Tap3", 370}},
    432, 433, false, "scuoti_selvora_livello20p1", "check_fine_anim_selvora20p1"};

const PandaVersion kPanda2{"mc_panda_s12_2_548",
    {{80,  "panda_next02", "P2_tap1", "PANDA2_Tap1", 116},
     {185, "panda_next22", "P2_tap2", "PANDA2_Tap2", 186},
     {244, "panda_next32", "P2_tap3", "PANDA2_Tap3", 245}},
    301, 302, true, "scuoti_selvora_livello20p12", "check_fine_anim_selvora20p12"};

const PandaVersion kPanda3{"mc_panda_s12_3_550",
    {{80,  "panda_next023", "P2_tap13", "PANDA3_Tap1", 116},
     {177, "panda_next223", "P2_tap23", "PANDA3_Tap2", 212},
     {274, "panda_next323", "P2_tap33", "PANDA3_Tap3", 305}},
    347, 348, false, "scuoti_selvora_livello20p123", "check_fine_anim_selvora20p123"};
// clang-format on

PandaScene::PandaScene(Clip& self, const PandaVersion& version)
    : SceneClip(self),
      version_(version),
      crown_{version.crown_handler, version.crown_check, Kind::click} {
  on_frame(kRateFrame, [this] { stage().set_frame_rate(kPandaFrameRate); });
  sound_on_frame(kClimbDownSoundFrame, kClimbDownSound);
  // The lambda copies i because it runs after the loop has ended; it then finds its stage through
  // version_, a reference, so the table must outlive the scene.
  for (int i = 0; i < kPandaStages; ++i) {
    const PandaStage& s = version.stages[i];
    resting_frame(s.resting_frame, [this, i] { arm_stage(i); });
    sound_on_frame(s.sound_frame, s.sound);
  }
  disarming_frame(version.disarming_frame, {&crown_});
  exit_frame(version.exit_frame);
}

// From the first resting frame on, a touch on the panda plays the latest stage armed; the
// previous stage's handler steps aside so that one touch starts one reaction.
void PandaScene::arm_stage(int index) {
  const PandaStage& s = version_.stages[index];
  if (index == 0) {
    stage().set_frame_rate(kPandaFrameRate);
    if (version_.sets_touch_point_mode) touch_point_mode();
    arm_crown(crown_);
  } else {
    // Detaching goes by name: in kPanda1, frame 231 drops panda_next0 before panda_next2 is added.
    detach(kPanda, Kind::touch_begin, version_.stages[index - 1].handler);
  }
  attach(kPanda, Kind::touch_begin, s.handler, play_from(s.label));
}

void PandaScene::declare(Needs& needs, const PandaVersion& version) {
  SceneNeeds scene(needs, version.clip_class, version.exit_frame);
  scene.instance(kPanda).sound(kClimbDownSound);
  // Each run must reach its sound frame or the reaction stays silent: tapp1 leaves the rest at 80
  // and has to pass 96.
  for (const PandaStage& s : version.stages)
    scene.run(s.label, s.resting_frame, s.sound_frame).sound(s.sound);
}

PandaWaiting::PandaWaiting(Clip& self) : Behaviour(self) {
  // The parameter self hides the method of that name, hence this->.
  on_frame(kWaitingSoundFrame, [this] { this->self().stage().sound().play(kWaitingSound, 0, 0); });
}

void PandaWaiting::declare(Needs& needs) {
  needs.frame(clip_class, kWaitingSoundFrame);
  needs.sound(kWaitingSound);
}

}  // namespace selvora
