/*
 * Runs a snake scene from one row of constants. Frames 15, 31, 46 and 81 each stop the clip and
 * arm a pose; the touch on that pose disarms it and plays the run to the next of these frames or,
 * from 81, the leaving run. That run passes the frame of the climbing sound and frame 114, which
 * disarms the crown, and leaves the scene on 162. Scripts and content check read the same row, so
 * a changed frame or name reaches both. A second, smaller class ends the climb itself.
 */
#include "scenes/snake/snake_scenes.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

// The four poses: stretched, coiled, swinging, stretched again, and their resting frames. Each
// run plays on to the next resting frame; the last one is the leaving run.
constexpr int kRests[kSnakeStages] = {15, 31, 46, 81};
constexpr const char* kPoses[kSnakeStages] = {"SerpenteFermo1", "SerpArrotolato", "SerpDondola",
                                              "SerpenteFermo2"};
constexpr int kCoiledStage = 1;
constexpr const char* kCoilInside = "SerpArrotolato_inside";
constexpr int kDisarming = 114, kExit = 162;

/// The frame of a pose's idle loop on which the snake hisses.
constexpr int kHissFrame = 35;
constexpr const char* kHiss = "SERPENTEverso1";
constexpr const char* kClimbingSound = "SERPENTEvasualbero";

constexpr int kClimbStops = 68;

/// What one stage is called in one version: the label its touch plays, the touch handler and
/// the hiss check on its pose clip.
struct StageNames {
  const char* run;
  const char* touch;
  const char* hiss_check;
};

// The first scene starts the climbing sound on frame 114 and keeps its channel for the exit frame
// to stop; the other two start it on 91 and keep no channel.
struct Departures {
  const char* crown_handler;
  const char* crown_check;
  Kind crown_kind;
  bool sets_touch_point_mode;
  bool resets_coil;
  int climbing_sound_frame;
  bool holds_climbing_sound;
};

constexpr SnakeVersion snake_version(const char* cls, const StageNames (&names)[kSnakeStages],
                                     const Departures& d) {
  // Filled by position in the order SnakeVersion declares its fields: a field moved there must
  // move here too, and two swapped bools would still compile.
  SnakeVersion v{cls,
                 {},
                 {},
                 d.crown_handler,
                 d.crown_check,
                 d.crown_kind,
                 d.sets_touch_point_mode,
                 d.resets_coil,
                 d.climbing_sound_frame,
                 d.holds_climbing_sound};
  for (int i = 0; i < kSnakeStages; ++i) {
    // 0 stands for the next stage's resting frame, so the run from 15 must reach 31; the last
    // stage has no next one and names its frame, 114 or 91.
    const int reaches = i + 1 < kSnakeStages ? 0 : d.climbing_sound_frame;
    // SceneStage takes the touch before the run, StageNames the run before the touch; both are
    // plain strings, so a mix-up would compile.
    v.stages[i] = {kRests[i], kPoses[i], names[i].touch, names[i].run, reaches};
    v.hiss_checks[i] = names[i].hiss_check;
  }
  return v;
}

// The second scene's handlers carry a 3 and the third's a 2, as the scenes name them.
// clang-format off
constexpr SnakeVersion kVersions[] = {
    snake_version("mc_serpe_s11_1_513",
     {{"serp_arrotola",  "SERP_arrotola",  "check_serpe_lingua1"},
      {"serp_ruota1",    "SERP_ruota1",    "check_serpe_lingua2"},
      {"serp_ruota2",    "SERP_ruota2",    "check_serpe_lingua3"},
      {"serp_piega",     "SERP_piega",     "check_serpe_lingua4"}},
     {"scuoti_selvora_livello12", "check_fine_anim_selvora12", Kind::touch_begin,
      true, true, kDisarming, true}),
    snake_version("mc_serpe_11_2_522",
     {{"serp_arrotola2", "SERP3_arrotola", "check_serpe_lingua12"},
      {"serp_ruota12",   "SERP3_ruota1",   "check_serpe_lingua22"},
      {"serp_ruota22",   "SERP3_ruota2",   "check_serpe_lingua32"},
      {"serp_piega2",    "SERP3_piega",    "check_serpe_lingua42"}},
     {"scuoti_selvora_livello123", "check_fine_anim_selvora123", Kind::click,
      false, false, 91, false}),
    snake_version("mc_serpe_11_3_530",
     {{"serp_arrotola3", "SERP2_arrotola", "check_serpe_lingua13"},
      {"serp_ruota13",   "SERP2_ruota1",   "check_serpe_lingua23"},
      {"serp_ruota23",   "SERP2_ruota2",   "check_serpe_lingua33"},
      {"serp_piega3",    "SERP2_piega",    "check_serpe_lingua43"}},
     {"scuoti_selvora_livello122", "check_fine_anim_selvora122", Kind::click,
      false, false, 91, false}),
};
// clang-format on

}  // namespace

std::span<const SnakeVersion> snake_versions() {
  return kVersions;
}

// The scene keeps a reference to its row, which must outlive it; the rows of snake_versions() last
// as long as the program.
SnakeScene::SnakeScene(Clip& self, const SnakeVersion& version)
    : SceneClip(self),
      version_(version),
      crown_{version.crown_handler, version.crown_check, version.crown_kind} {
  for (int i = 0; i < kSnakeStages; ++i)
    resting_frame(version.stages[i].rest, [this, i] { arm_stage(i); });
  // A climbing sound on 114 is started by the disarming script below, after the crown is disarmed;
  // only another frame, such as 91, needs a script of its own.
  if (version.climbing_sound_frame != kDisarming)
    on_frame(version.climbing_sound_frame, [this] { start_climbing_sound(); });
  on_frame(kDisarming, [this] {
    disarm_crown(crown_);
    if (version_.climbing_sound_frame == kDisarming) start_climbing_sound();
  });
  on_frame(kExit, [this] {
    if (version_.holds_climbing_sound) stage().sound().stop(climbing_);
    leave();
  });
}

void SnakeScene::arm_stage(int stage) {
  const char* pose = version_.stages[stage].pose;
  attach(pose, Kind::check, version_.hiss_checks[stage], [this, pose] { hiss_check(pose); });
  attach(pose, Kind::touch_begin, version_.stages[stage].touch,
         [this, stage] { pose_touched(stage); });
  // The crown stays armed across the later stages until frame 114, so only the first one arms it.
  if (stage != 0) return;
  if (version_.sets_touch_point_mode) touch_point_mode();
  arm_crown(crown_);
}

// Each pose answers one touch and then falls silent.
void SnakeScene::pose_touched(int stage) {
  const SceneStage& s = version_.stages[stage];
  const char* pose = s.pose;
  // Both handlers come off before the run starts, so a second touch during it cannot throw the
  // clip back to the run's label.
  detach(pose, Kind::check, version_.hiss_checks[stage]);
  detach(pose, Kind::touch_begin, s.touch);
  if (stage == kCoiledStage && version_.resets_coil)
    if (Clip* inside = self().find(std::string(pose) + "." + kCoilInside)) inside->goto_and_stop(1);
  self().goto_and_play(s.run);
}

// The hiss sounds once in each pass of the pose's idle loop.
void SnakeScene::hiss_check(const char* pose) {
  const Clip* clip = self().child(pose);
  // This reads the pose clip's own frame, since the scene clip is resting; a missing pose stays
  // silent.
  if (clip && clip->current_frame() == kHissFrame) play_sound(kHiss);
}

void SnakeScene::start_climbing_sound() {
  const ChannelId channel = play_sound(kClimbingSound);
  if (version_.holds_climbing_sound) climbing_ = channel;
}

void SnakeScene::declare(Needs& needs, const SnakeVersion& version) {
  SceneNeeds scene(needs, version.cls, kExit);
  scene.stages(version.stages, version.climbing_sound_frame);
  if (version.resets_coil) scene.inner(kPoses[kCoiledStage], kCoilInside);
  scene.sound(kHiss).sound(kClimbingSound);
}

SnakeClimb::SnakeClimb(Clip& self) : Behaviour(self) {
  // Inside the lambda a bare `self` would name the constructor's parameter, hence `this->self()`.
  on_frame(kClimbStops, [this] {
    this->self().stop();
    this->self().stage().sound().stop_all();
  });
}

void SnakeClimb::declare(Needs& needs) {
  needs.frame(cls, kClimbStops);
}

}  // namespace selvora
