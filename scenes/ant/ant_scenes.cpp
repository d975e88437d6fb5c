/*
 * Plays the three ant scenes on one shared set of frames; the variants differ only in names and in
 * what their opening frames do. The constructors only register callbacks, and the timeline then
 * sets the order: opening, three rests, disarming, exit. Each rest arms the button with the label
 * of its own reaction, and that reaction runs on towards the next rest. The waiting ant is a clip
 * of its own and shares no state with the scene.
 */
#include "scenes/ant/ant_scenes.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

// clang-format off
constexpr AntVariant kVariants[] = {
  {"mc_formica_s14_437",  2, 2, {"F_tap 1", "F_tap 2", "F_tap 3"},
   {"formica_next0", "formica_next2", "formica_next3"},
   "scuoti_selvora_livello20f1", "check_fine_anim_selvora20f1"},
  {"mc_formica_s142_447", 1, 2, {"F_tap21", "F_tap22", "F_tap23"},
   {"formica_next02", "formica_next22", "formica_next32"},
   "scuoti_selvora_livello20f12", "check_fine_anim_selvora20f12"},
  {"mc_formica_s143_456", 1, 1, {"F_tap31", "F_tap32", "F_tap33"},
   {"formica_next03", "formica_next23", "formica_next33"},
   "scuoti_selvora_livello20f13", "check_fine_anim_selvora20f13"},
};
// clang-format on

struct AntStage {
  int resting_frame;
  int sound_frame;  ///< the reaction's sound, played as its run starts
  const char* sound;
};

// The three stages; the third reaction runs on past the disarming frame to the exit.
constexpr AntStage kStages[kAntStages] = {
    {16, 38, "FORMICA_Tap1"},
    {68, 82, "FORMICA_Tap2"},
    {132, 163, "FORMICA_Tap3"},
};
constexpr int kDisarming = 416, kExit = 417;
// The only frames at which a variant's rate_frame and climb_frame are looked for; a variant that
// named frame 3 would get no callback for it.
constexpr int kOpeningFrames[] = {1, 2};

constexpr double kAntFrameRate = 35;
constexpr const char* kClimbDownSound = "FORMICA_Discesaalbero";
constexpr const char* kButton = "btn_formica";
constexpr const char* kAnt = "formica";

constexpr int kWaitingSoundFrame = 69;
constexpr const char* kWaitingSound = "FORMICA_Attesa";

}  // namespace

// `variant_` is a reference, so the variant must outlive the scene; the rows of kVariants do,
// being static.
AntScene::AntScene(Clip& self, const AntVariant& variant)
    : SceneClip(self),
      variant_(variant),
      crown_{variant.crown_handler, variant.crown_check, Kind::click} {
  for (int frame : kOpeningFrames) opening_frame(frame);
  for (int i = 0; i < kAntStages; ++i) {
    // `i` is captured by value because the callback runs long after the loop has ended.
    resting_frame(kStages[i].resting_frame, [this, i] { arm_stage(i); });
    sound_on_frame(kStages[i].sound_frame, kStages[i].sound);
  }
  disarming_frame(kDisarming, {&crown_});
  exit_frame(kExit);
}

// Registers at most one callback per frame, covering both jobs. The first variant has both on
// frame 2 and nothing on frame 1; the second sets the rate on frame 1 and plays the climb on frame
// 2.
void AntScene::opening_frame(int frame) {
  const bool rate = frame == variant_.rate_frame, climb = frame == variant_.climb_frame;
  if (!rate && !climb) return;
  on_frame(frame, [this, rate, climb] {
    if (rate) stage().set_frame_rate(kAntFrameRate);
    if (climb) play_sound(kClimbDownSound);
  });
}

// Each resting frame hands the ant's touch on to its own stage, so that a touch never plays an
// earlier reaction.
void AntScene::arm_stage(int index) {
  // Only the first rest arms the crown; the pair is then left alone at the second and third rests
  // until the disarming frame.
  if (index == 0) {
    stage().set_frame_rate(kAntFrameRate);
    arm_crown(crown_);
  } else {
    // Removes the handler under the name it was attached with. In the first variant, frame 68
    // takes off "formica_next0" before attaching "formica_next2"; with both attached, one touch
    // would ask for two reactions.
    detach(kButton, Kind::touch_begin, variant_.stage_handlers[index - 1]);
  }
  attach(kButton, Kind::touch_begin, variant_.stage_handlers[index],
         play_from(variant_.stage_labels[index]));
}

// Mirrors the constructor without needing a scene: a frame, label or sound added to the tables'
// use there needs its entry here as well. Each label is declared with its rest and its sound
// frame, for example "F_tap 1" with 16 and 38.
void AntScene::declare(Needs& needs, const AntVariant& variant) {
  SceneNeeds scene(needs, variant.clip_class, kExit);
  scene.instance(kButton).instance(kAnt).frame(kDisarming).sound(kClimbDownSound);
  for (int i = 0; i < kAntStages; ++i)
    scene.frame(kStages[i].resting_frame)
        .run(variant.stage_labels[i], kStages[i].resting_frame, kStages[i].sound_frame)
        .sound(kStages[i].sound);
}

AntWaiting::AntWaiting(Clip& self) : Behaviour(self) {
  // `this->self()` is needed because the constructor's parameter `self` hides the method of that
  // name.
  on_frame(kWaitingSoundFrame, [this] { this->self().stage().sound().play(kWaitingSound, 0, 0); });
}

void AntWaiting::declare(Needs& needs) {
  needs.frame(kAntWaitingClass, kWaitingSoundFrame);
  needs.sound(kWaitingSound);
}

std::span<const AntVariant> ant_variants() {
  return kVariants;
}

}  // namespace selvora
