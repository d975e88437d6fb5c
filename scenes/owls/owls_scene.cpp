#include "scenes/owls/owls_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "scenes/owls/owl_clips.hpp"

namespace selvora {

namespace {

constexpr const char* kClass = "mc_civette_s10_598";
constexpr int kStart = 17, kDisarming = 164, kLeavesFall = 198, kExit = 235;
constexpr const char* kLeaves = "foglie_civette";
constexpr const char* kTree = "albero_10";

struct OwlPhase {
  int asleep;               ///< the sleeping rest
  int awake;                ///< the awake rest
  const char* awake_label;  ///< where the third owl's waking takes the scene
  bool plays_into_awake;    ///< the scene plays a short run into its awake rest
  std::array<const char*, 3> sleeping;
  std::array<const char*, 3> wakes;  ///< the handlers that wake A, B and C
  std::array<const char*, 3> awake_owls;
  const char* watched;    ///< the last-woken owl's label when its waking is over
  const char* end_check;  ///< the end-of-waking check on the last-woken owl
  const char* moves_on;   ///< the handler on the awake owls
  const char* next_run;   ///< the run that handler plays
  int next_reaches;       ///< the frame that run must reach
};

// clang-format off
const OwlPhase kPhases[] = {
  {27, 38, "cive_sveglie1", false,
   {"CiveADorme1", "CiveBDorme1", "CiveCDorme1"},
   {"CIVE_civeA_sveglia", "CIVE_civeB_sveglia", "CIVE_civeC_sveglia"},
   {"CiveAFerma1", "CiveBFerma1", "CiveCFerma1"},
   kAwakeFirst, "cive_check_fine_animazione", "CIVE_cammina1", "cive_camminata1", 81},
  {81, 89, "cive_sveglie2", true,
   {"CiveADorme2", "CiveBDorme2", "CiveCDorme2"},
   {"CIVE_civeA_sveglia2", "CIVE_civeB_sveglia2", "CIVE_civeC_sveglia2"},
   {"Cive1Ferma2", "Cive2Ferma2", "Cive3Ferma2"},
   kAwakeLater, "cive2_check_fine_animazione", "CIVE_cammina2", "cive_camminata2", 132},
  {132, 141, "cive_sveglie3", false,
   {"CiveADorme3", "CiveBDorme3", "CiveCDorme3"},
   {"CIVE_civeA_sveglia3", "CIVE_civeB_sveglia3", "CIVE_civeC_sveglia3"},
   {"Cive1Ferma3", "Cive2Ferma3", "Cive3Ferma3"},
   kAwakeLater, "cive3_check_fine_animazione", "CIVE_uscita", "cive_uscita", kDisarming},
};
// clang-format on
constexpr int kLastPhase = 2;

}  // namespace

OwlsScene::OwlsScene(Clip& self) : SceneClip(self) {
  on_frame(kStart, [this] { start_sleeping(); });
  for (int phase = 0; phase <= kLastPhase; ++phase) {
    const OwlPhase& p = kPhases[phase];
    resting_frame(p.asleep, [this, phase] { sleeping_rest(phase); });
    resting_frame(p.awake, [this, phase] { awake_rest(phase); });
  }
  disarming_frame(kDisarming, {&crown_});
  on_frame(kLeavesFall, [this] {
    if (Clip* leaves = this->self().child(kLeaves)) leaves->play();
  });
  exit_frame(kExit);
}

void OwlsScene::start_sleeping() {
  for (const char* owl : kPhases[0].sleeping)
    if (Clip* c = self().child(owl)) c->goto_and_play(kSleepLoopFrame);
  touch_point_mode();
  arm_crown(crown_);
}

void OwlsScene::sleeping_rest(int phase) {
  woken_[phase] = 0;
  touch_point_mode();
  for (int owl = 0; owl < 3; ++owl)
    attach(kPhases[phase].sleeping[owl], Kind::touch_begin, kPhases[phase].wakes[owl],
           [this, phase, owl] { wake(phase, owl); });
}

// Each owl wakes once: its handler goes as it fires, so a second touch neither wakes nor counts.
void OwlsScene::wake(int phase, int owl) {
  const OwlPhase& p = kPhases[phase];
  detach(p.sleeping[owl], Kind::touch_begin, p.wakes[owl]);
  if (Clip* c = self().child(p.sleeping[owl])) c->goto_and_play(kWakingLabel);
  last_woken_[phase] = p.sleeping[owl];
  ++woken_[phase];
  count_check(phase);
}

void OwlsScene::count_check(int phase) {
  if (woken_[phase] <= 2) return;
  const OwlPhase& p = kPhases[phase];
  if (Clip* owl = self().child(last_woken_[phase]))
    owl->on(Kind::check, p.end_check, [this, phase](const Event&) { end_of_waking_check(phase); });
  if (phase != kLastPhase) return;
  for (int owl = 0; owl < 3; ++owl) detach(p.sleeping[owl], Kind::touch_begin, p.wakes[owl]);
}

// Only the owl woken third is watched: the scene moves on when it has finished waking, whatever
// the other two are doing.
void OwlsScene::end_of_waking_check(int phase) {
  const OwlPhase& p = kPhases[phase];
  Clip* owl = self().child(last_woken_[phase]);
  if (!owl || owl->current_label() != p.watched) return;
  if (p.plays_into_awake)
    self().goto_and_play(p.awake_label);
  else
    self().goto_and_stop(p.awake_label);
  // The scene's move may have taken the sleeping owl off the display.
  if (Clip* still = self().child(last_woken_[phase])) {
    still->goto_and_stop(1);
    still->off(Kind::check, p.end_check);
  }
}

void OwlsScene::awake_rest(int phase) {
  for (const char* owl : kPhases[phase].awake_owls)
    attach(owl, Kind::touch_begin, kPhases[phase].moves_on, [this, phase] { touch_awake(phase); });
}

// One touch on any awake owl moves all three on; after the third waking they leave and the
// crown answers no more.
void OwlsScene::touch_awake(int phase) {
  const OwlPhase& p = kPhases[phase];
  if (phase == kLastPhase) disarm_crown(crown_);
  for (const char* owl : p.awake_owls) detach(owl, Kind::touch_begin, p.moves_on);
  self().goto_and_play(p.next_run);
}

void OwlsScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kClass, kExit);
  scene.instance(kLeaves).instance(kTree).frame(kStart).frame(kLeavesFall);
  for (const OwlPhase& p : kPhases) {
    for (const char* owl : p.sleeping) scene.pose(owl, p.asleep);
    for (const char* owl : p.awake_owls) scene.pose(owl, p.awake);
    if (p.plays_into_awake)
      scene.run(p.awake_label, p.asleep, p.awake);
    else
      scene.label_on(p.awake_label, p.awake, "awake rest");
    scene.run(p.next_run, p.awake, p.next_reaches);
  }
}

}  // namespace selvora
