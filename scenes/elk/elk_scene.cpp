/*
 * Scripts the elk scene and the two elk clips shown at its rests. The first rest counts touches:
 * two play a small shake that returns to the same rest, and the third plays the big shake on
 * towards the second rest. There the elk clip is sent to its look up, and one touch starts the
 * flight. The label ranges in the declare() methods matter, because a jump that lands on the wrong
 * side of a frame handler would be sent back or miss its sound.
 */
#include "scenes/elk/elk_scene.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

constexpr const char* kElk = "mc_alce_s5_563";
constexpr const char* kWithLeaves = "AlceFerma1";
constexpr const char* kLookingUp = "AlceFerma2";
constexpr const char* kEyesUp = "occhi_alce_su";

constexpr int kStage1 = 20, kSmallShakeEnd = 60, kHeadShakeSound = 68, kStage2 = 99;
constexpr int kSmallShakes = 2;

// The elk shakes its leaves at the first rest (two small shakes, then the big one from
// "scrolla_B", whose head shake sounds at frame 68) and flies off from the second.
constexpr SceneStage kStages[] = {
    {kStage1, kWithLeaves, "Alce_scuote1", "scrolla_B", kHeadShakeSound},
    {kStage2, kLookingUp, "ALCE_vola", "vola"},
};
constexpr SceneSound kSounds[] = {{kHeadShakeSound, "CERVOscuotetesta2"}};
constexpr SceneTable kTable{kElk, kStages, kSounds, 198, 226};

constexpr const char* kWithLeavesClass = "alce_fermo_foglie_210";
constexpr int kLaugh = 22, kLaughCut = 88;

constexpr const char* kLookingUpClass = "alce_fermo_568";
constexpr int kLookAhead = 35, kLookUpSound = 50, kLookLoopEnd = 179;

}  // namespace

ElkScene::ElkScene(Clip& self) : SceneClip(self) {
  script_table(kTable,
               [this](const SceneStage& s) {
                 // Told apart by address, so the table must pass the entries of kStages
                 // themselves. The second entry goes to look_up().
                 if (&s != &kStages[0]) return look_up(s);
                 attach(s.pose, Kind::touch_begin, s.touch, [this] { Alce_scuote1(); });
                 touch_point_mode();
                 arm_crown(crown_);
               },
               {&crown_});
  // Back on frame 20 the rest arms the elk again, which the touch had disarmed.
  on_frame(kSmallShakeEnd, [this] { this->self().goto_and_stop("start_alce"); });
}

// Two touches give small shakes; the third gives the big one and starts the count again.
void ElkScene::Alce_scuote1() {
  // Touches during a shake are ignored, so one shake counts once.
  detach(kStages[0].pose, Kind::touch_begin, kStages[0].touch);
  if (count_alce_ < kSmallShakes) {
    // From the rest at frame 20 this plays on from 21 up to the small shake's end at 60. The count
    // goes 0, 1, 2, and at 2 the big shake runs instead.
    self().goto_and_play(self().current_frame() + 1);
    ++count_alce_;
    return;
  }
  count_alce_ = 0;
  self().goto_and_play(kStages[0].run);
}

void ElkScene::look_up(const SceneStage& s) {
  if (Clip* elk = self().child(kLookingUp)) {
    elk->goto_and_play("alce_guarda_start");
    // The eyes are a clip inside the elk and are held still separately from it.
    if (Clip* eyes = elk->child(kEyesUp)) eyes->stop();
  }
  attach_once(s.pose, Kind::touch_begin, s.touch, s.run);
}

// The scene arms the crown only where the content holds one.
void ElkScene::declare(Needs& needs) {
  SceneNeeds(needs, kTable, /*has_crown=*/false)
      .label_on("start_alce", kStage1, "resting frame that the small shake returns to");
  // At frame 60 or earlier the big shake would run into the jump back to the rest, so the label
  // must lie from 61 to 67.
  needs.label_within(kElk, "scrolla_B", kSmallShakeEnd + 1, kHeadShakeSound - 1, "",
                     "the big shake, past the small shake's end at frame 60 and before its "
                     "sound at frame 68");
}

ElkWithLeaves::ElkWithLeaves(Clip& self) : Behaviour(self) {
  // The sound's handle is kept so that frame 88 stops this laugh and not another sound.
  on_frame(kLaugh, [this] { laugh_ = play_sound("CERVOride"); });
  on_frame(kLaughCut, [this] { this->self().stage().sound().stop(laugh_); });
}

void ElkWithLeaves::declare(Needs& needs) {
  needs.frame(kWithLeavesClass, kLaughCut);
  needs.sound("CERVOride");
}

ElkLookingUp::ElkLookingUp(Clip& self) : Behaviour(self) {
  stop_on_frame(1);
  // Played from the start, the clip comes back to rest here. The scene's look up enters past this
  // frame, sounds at 50 and then loops from "alce_guarda" to 179.
  on_frame(kLookAhead, [this] { this->self().goto_and_stop("alce_inizio"); });
  sound_on_frame(kLookUpSound, "ALCEGUARDASU");
  on_frame(kLookLoopEnd, [this] { this->self().goto_and_play("alce_guarda"); });
}

void ElkLookingUp::declare(Needs& needs) {
  needs.instance(kLookingUpClass, kEyesUp);
  needs.label_within(kLookingUpClass, "alce_inizio", 1, kLookAhead - 1, "",
                     "the rest that frame 35 returns to");
  needs.label_within(kLookingUpClass, "alce_guarda_start", kLookAhead + 1, kLookUpSound, "",
                     "the look up, which must sound at frame 50");
  // A loop label at or before frame 35 would send the elk back to its rest instead of letting it
  // go on looking.
  needs.label_within(kLookingUpClass, "alce_guarda", kLookAhead + 1, kLookLoopEnd - 1, "",
                     "the looking loop that frame 179 plays again");
  needs.sound("ALCEGUARDASU");
}

}  // namespace selvora
