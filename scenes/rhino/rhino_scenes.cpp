/*
 * Plays two scenes as chains of rests and runs: at a resting frame the scene stops and attaches
 * touch handlers, and a touch plays a labelled run towards the next rest. The constructors
 * register frame callbacks, so handlers come and go as the playhead reaches those frames. Both
 * scenes share the jolt stages and swing helpers; the first then loops until enough touches are
 * counted, while the second goes on through two single-use touches. The declare functions state
 * the matching requirements and must change along with the scripts.
 */
#include "scenes/rhino/rhino_scenes.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

using JoltStage = RhinoSceneClip::JoltStage;

constexpr const char* kRhino = "mc_rino_s03_388";
constexpr const char* kRhinoV2 = "mc_rinov2_s3b_404";
constexpr const char* kOnSwing = "RinoAltalena";
constexpr const char* kSwing = "altalena_singola";
constexpr const char* kClimbingPose = "RinoFermo4";

// The rows give no frame to reach, so each run must get as far as the next rest: 39 to 97, 97 to
// 151, and the last from 151 to the climb's rest at 209.
constexpr JoltStage kJolts[] = {
    {39, "RinoFermo1", "Rino_scossa1", "scossa1r"},
    {97, "RinoFermo2", "Rino_scossa2", "scossa2r"},
    {151, "RinoFermo3", "Rino_scossa3", "scossa3r"},
};
// The counter is zeroed on 240, one frame before the loop starts on 241, so a jump back from 273
// to 241 keeps the touches counted so far.
constexpr int kClimbResting = 209, kSwingDetached = 215, kCountReset = 240, kLoopStart = 241,
              kLoopEnd = 273, kExit = 319;
constexpr const char* kLoopLabel = "inizio_dondolior";
constexpr int kCountedTouchesToLeave = 3;

constexpr JoltStage kJoltsV2[] = {
    {20, "RinoFermo1", "Rino_scossa12", "scossa1"},
    {63, "RinoFermo2", "Rino_scossa22", "scossa2"},
    {105, "RinoFermo3", "Rino_scossa32", "scossa3"},
};
constexpr int kClimbRestingV2 = 163, kClimbSound = 169, kOnSwingResting = 195, kFirstTap = 228,
              kSwingResting = 263, kSecondTap = 273, kExitV2 = 313;
constexpr double kArrivalFrameRate = 25, kSwingFrameRate = 30;
constexpr const char* kClimbOnto = "RINOCERONTE_salesualtalena";
constexpr const char* kTap1 = "RINOCERONTE_Tapaltalena1";
constexpr const char* kTap2 = "RINOCERONTE_Tapaltalena2";

}  // namespace

void RhinoSceneClip::jolt_stage(const JoltStage& stage, const CrownPair& crown) {
  // The callbacks keep references to the stage and the crown pair, so both must live as long as
  // the clip; the callers pass static table rows and members of the scene.
  resting_frame(stage.rest, [this, &stage, &crown] {
    attach(stage.pose, Kind::touch_begin, stage.touch, [this, &stage, &crown] {
      // The next rest arms another pair on the same crown clip, so this one must go first, or one
      // touch on the crown would set off both.
      disarm_crown(crown);
      self().goto_and_play(stage.run);
    });
    touch_point_mode();
    arm_crown(crown);
  });
}

void RhinoSceneClip::play_swing() {
  if (Clip* swing = self().child(kSwing)) swing->play();
}

void RhinoSceneClip::jump_on_swing() {
  if (Clip* rhino = self().child(kOnSwing)) rhino->goto_and_play("rino_salto_selvora");
}

RhinoScene::RhinoScene(Clip& self)
    : RhinoSceneClip(self),
      crowns_{
          {"scuoti_selvora_livello13", "check_fine_anim_selvora13", Kind::touch_begin,
           [this] { jump_on_swing(); }},
          {"scuoti_selvora_livello13_1", "check_fine_anim_selvora13_1", Kind::touch_begin,
           [this] { jump_on_swing(); }},
          {"scuoti_selvora_livello13_2", "check_fine_anim_selvora13_2", Kind::touch_begin,
           [this] { jump_on_swing(); }},
          {"scuoti_selvora_livello13_3", "check_fine_anim_selvora13_3", Kind::touch_begin,
           [this] {
             // This pair stays armed from the climb's rest through the swing loop, so it serves
             // both the empty swing and the rhinoceros on it; each helper skips a clip that is not
             // there.
             play_swing();
             jump_on_swing();
           }},
      } {
  for (int i = 0; i < 3; ++i) jolt_stage(kJolts[i], crowns_[i]);
  resting_frame(kClimbResting, [this] {
    attach(kClimbingPose, Kind::touch_begin, "Rino_monta", play_from("montar"));
    touch_point_mode();
    arm_crown(crowns_[3]);
    attach(kSwing, Kind::touch_begin, "altalena_singola_2", [this] { play_swing(); });
  });
  on_frame(kSwingDetached, [this] { detach(kSwing, Kind::touch_begin, "altalena_singola_2"); });
  on_frame(kCountReset, [this] { count_rino_ = 0; });
  on_frame(kLoopStart, [this] {
    attach(kOnSwing, Kind::touch_begin, "RINO_saltino", [this] { RINO_saltino(); });
  });
  on_frame(kLoopEnd, [this] { end_of_swing_pass(); });
  exit_frame(kExit);
}

// Detaching itself until the next pass lets one touch a pass count.
void RhinoScene::RINO_saltino() {
  detach(kOnSwing, Kind::touch_begin, "RINO_saltino");
  if (Clip* rhino = self().child(kOnSwing)) rhino->goto_and_play("rino_saltino");
  ++count_rino_;
}

void RhinoScene::end_of_swing_pass() {
  // Passes that end with a count of 0, 1 or 2 go round again. The third touch does not cut its
  // pass short: the scene leaves when that pass reaches frame 273.
  if (count_rino_ < kCountedTouchesToLeave) {
    self().goto_and_play(kLoopLabel);
    return;
  }
  disarm_crown(crowns_[3]);
  self().goto_and_play("rino_saler");
  count_rino_ = 0;
}

void RhinoScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kRhino, kExit);
  scene.stages(kJolts, kClimbResting);
  scene.pose(kClimbingPose, kClimbResting)
      .pose(kSwing, kClimbResting)
      .pose(kOnSwing, kLoopStart)
      .run("montar", kClimbResting, kSwingDetached)
      .frame(kCountReset)
      .label_on(kLoopLabel, kLoopStart, "start of the swing loop, after the counter's reset")
      .frame(kLoopEnd)
      .run("rino_saler", kLoopEnd, kExit);
}

RhinoSecondScene::RhinoSecondScene(Clip& self)
    : RhinoSceneClip(self),
      crowns_{
          {"scuoti_selvora_livello132", "check_fine_anim_selvora132", Kind::click,
           [this] { jump_on_swing(); }},
          {"scuoti_selvora_livello13_12", "check_fine_anim_selvora13_12", Kind::click},
          {"scuoti_selvora_livello13_22", "check_fine_anim_selvora13_22", Kind::click},
          {"scuoti_selvora_livello13_32", "check_fine_anim_selvora13_32", Kind::touch_begin,
           [this] { play_swing(); }},
      } {
  // The rate is the stage's, not the clip's, so the scene sets its own on arrival instead of
  // inheriting the previous one.
  on_frame(1, [this] { stage().set_frame_rate(kArrivalFrameRate); });
  for (int i = 0; i < 3; ++i) jolt_stage(kJoltsV2[i], crowns_[i]);
  resting_frame(kClimbRestingV2, [this] {
    attach(kClimbingPose, Kind::touch_begin, "Rino_monta2", play_from("monta"));
    touch_point_mode();
    arm_crown(crowns_[3]);
    attach(kSwing, Kind::touch_begin, "altalena_singola_23", [this] { play_swing(); });
  });
  on_frame(kClimbSound, [this] {
    stage().set_frame_rate(kSwingFrameRate);
    play_sound(kClimbOnto);
  });
  // No crown is armed here, because the pair armed at the climb's rest is still in place.
  resting_frame(kOnSwingResting,
                [this] { attach_once(kOnSwing, Kind::touch_begin, "RINO_sale1", "sale 1"); });
  sound_on_frame(kFirstTap, kTap1);
  resting_frame(kSwingResting, [this] {
    // The swing is a child with its own playhead and may still be moving from an earlier touch, so
    // it is stopped separately. The constructor's parameter hides the member function self(),
    // hence the explicit this.
    if (Clip* swing = this->self().child(kSwing)) swing->stop();
    // The same touch swings the swing too: `altalena_singola_23` stays attached to the exit.
    attach_once(kSwing, Kind::touch_begin, "RINO_sale2", "sale 2");
  });
  sound_on_frame(kSecondTap, kTap2);
  exit_frame(kExitV2);
}

void RhinoSecondScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kRhinoV2, kExitV2);
  // The swing is declared at both 163 and 263 below, since the scripts of both frames look it up.
  scene.stages(kJoltsV2, kClimbRestingV2);
  scene.frame(1)
      .pose(kClimbingPose, kClimbRestingV2)
      .pose(kSwing, kClimbRestingV2)
      .pose(kOnSwing, kOnSwingResting)
      .pose(kSwing, kSwingResting)
      .run("monta", kClimbRestingV2, kClimbSound)
      .run("sale 1", kOnSwingResting, kFirstTap)
      .run("sale 2", kSwingResting, kSecondTap)
      .sound(kClimbOnto)
      .sound(kTap1)
      .sound(kTap2);
}

}  // namespace selvora
