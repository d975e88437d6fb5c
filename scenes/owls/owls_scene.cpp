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

constexpr int kOwls = 3;

/// One phase of the owls: two rests, each a SceneStage row per owl. At the sleeping rest a touch
/// on an owl wakes it (a run of its own clip, none of the scene's); at the awake rest a touch on
/// any owl moves all three on with the scene's next run.
struct OwlPhase {
  std::array<SceneStage, kOwls> sleeping;  ///< each owl asleep, with the handler that wakes it
  std::array<SceneStage, kOwls> awake;     ///< each owl awake, with the handler and the run
  const char* awake_label;                 ///< where the third owl's waking takes the scene
  bool plays_into_awake;                   ///< the scene plays a short run into its awake rest
  const char* watched;                     ///< the last-woken owl's label when its waking is over
  const char* end_check;                   ///< the end-of-waking check on the last-woken owl
};

/// What a phase names, per owl A, B and C where it differs between them.
struct OwlNames {
  std::array<const char*, kOwls> sleeping;
  std::array<const char*, kOwls> wakes;  ///< the handlers that wake A, B and C
  std::array<const char*, kOwls> awake_owls;
};

constexpr OwlPhase owl_phase(int asleep, int awake, const char* awake_label, bool plays_into_awake,
                             const OwlNames& names, const char* watched, const char* end_check,
                             const char* moves_on, const char* next_run, int next_reaches) {
  OwlPhase p{{}, {}, awake_label, plays_into_awake, watched, end_check};
  for (int owl = 0; owl < kOwls; ++owl) {
    p.sleeping[owl] = {asleep, names.sleeping[owl], names.wakes[owl], nullptr};
    p.awake[owl] = {awake, names.awake_owls[owl], moves_on, next_run, next_reaches};
  }
  return p;
}

// Each phase: the sleeping and the awake rest, where the waking takes the scene and how, the
// owls' names, the end of the waking, the handler that moves them on, its run and its end.
// clang-format off
constexpr OwlPhase kPhases[] = {
  owl_phase(27, 38, "cive_sveglie1", false,
            {{"CiveADorme1", "CiveBDorme1", "CiveCDorme1"},
             {"CIVE_civeA_sveglia", "CIVE_civeB_sveglia", "CIVE_civeC_sveglia"},
             {"CiveAFerma1", "CiveBFerma1", "CiveCFerma1"}},
            kAwakeFirst, "cive_check_fine_animazione", "CIVE_cammina1", "cive_camminata1", 81),
  owl_phase(81, 89, "cive_sveglie2", true,
            {{"CiveADorme2", "CiveBDorme2", "CiveCDorme2"},
             {"CIVE_civeA_sveglia2", "CIVE_civeB_sveglia2", "CIVE_civeC_sveglia2"},
             {"Cive1Ferma2", "Cive2Ferma2", "Cive3Ferma2"}},
            kAwakeLater, "cive2_check_fine_animazione", "CIVE_cammina2", "cive_camminata2", 132),
  owl_phase(132, 141, "cive_sveglie3", false,
            {{"CiveADorme3", "CiveBDorme3", "CiveCDorme3"},
             {"CIVE_civeA_sveglia3", "CIVE_civeB_sveglia3", "CIVE_civeC_sveglia3"},
             {"Cive1Ferma3", "Cive2Ferma3", "Cive3Ferma3"}},
            kAwakeLater, "cive3_check_fine_animazione", "CIVE_uscita", "cive_uscita", kDisarming),
};
// clang-format on
constexpr int kLastPhase = 2;

}  // namespace

OwlsScene::OwlsScene(Clip& self) : SceneClip(self) {
  on_frame(kStart, [this] { start_sleeping(); });
  for (int phase = 0; phase <= kLastPhase; ++phase) {
    const OwlPhase& p = kPhases[phase];
    resting_frame(p.sleeping[0].rest, [this, phase] { sleeping_rest(phase); });
    resting_frame(p.awake[0].rest, [this, phase] { awake_rest(phase); });
  }
  disarming_frame(kDisarming, {&crown_});
  on_frame(kLeavesFall, [this] {
    if (Clip* leaves = this->self().child(kLeaves)) leaves->play();
  });
  exit_frame(kExit);
}

void OwlsScene::start_sleeping() {
  for (const SceneStage& owl : kPhases[0].sleeping)
    if (Clip* c = self().child(owl.pose)) c->goto_and_play(kSleepLoopFrame);
  touch_point_mode();
  arm_crown(crown_);
}

void OwlsScene::sleeping_rest(int phase) {
  woken_[phase] = 0;
  touch_point_mode();
  for (int owl = 0; owl < kOwls; ++owl) {
    const SceneStage& s = kPhases[phase].sleeping[owl];
    attach(s.pose, Kind::touch_begin, s.touch, [this, phase, owl] { wake(phase, owl); });
  }
}

// Each owl wakes once: its handler goes as it fires, so a second touch neither wakes nor counts.
void OwlsScene::wake(int phase, int owl) {
  const SceneStage& s = kPhases[phase].sleeping[owl];
  detach(s.pose, Kind::touch_begin, s.touch);
  if (Clip* c = self().child(s.pose)) c->goto_and_play(kWakingLabel);
  last_woken_[phase] = s.pose;
  ++woken_[phase];
  count_check(phase);
}

void OwlsScene::count_check(int phase) {
  if (woken_[phase] <= 2) return;
  const OwlPhase& p = kPhases[phase];
  if (Clip* owl = self().child(last_woken_[phase]))
    owl->on(Kind::check, p.end_check, [this, phase](const Event&) { end_of_waking_check(phase); });
  if (phase != kLastPhase) return;
  for (const SceneStage& s : p.sleeping) detach(s.pose, Kind::touch_begin, s.touch);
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
  for (const SceneStage& s : kPhases[phase].awake)
    attach(s.pose, Kind::touch_begin, s.touch, [this, phase] { touch_awake(phase); });
}

// One touch on any awake owl moves all three on; after the third waking they leave and the
// crown answers no more.
void OwlsScene::touch_awake(int phase) {
  const OwlPhase& p = kPhases[phase];
  if (phase == kLastPhase) disarm_crown(crown_);
  for (const SceneStage& s : p.awake) detach(s.pose, Kind::touch_begin, s.touch);
  self().goto_and_play(p.awake[0].run);
}

void OwlsScene::declare(Needs& needs) {
  SceneNeeds scene(needs, kClass, kExit);
  scene.instance(kLeaves).instance(kTree).frame(kStart).frame(kLeavesFall);
  for (const OwlPhase& p : kPhases) {
    const int asleep = p.sleeping[0].rest, awake = p.awake[0].rest;
    for (const SceneStage& s : p.sleeping) scene.pose(s.pose, s.rest);
    for (const SceneStage& s : p.awake) scene.pose(s.pose, s.rest);
    if (p.plays_into_awake)
      scene.run(p.awake_label, asleep, awake);
    else
      scene.label_on(p.awake_label, awake, "awake rest");
    scene.run(p.awake[0].run, awake, p.awake[0].reaches);
  }
}

}  // namespace selvora
