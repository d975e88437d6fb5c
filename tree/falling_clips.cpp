/*
 * Ties each falling animal's clip to the scene that follows it and carries out the change of
 * scene. One constant table serves both the lookup by instance name and the binding of behaviours.
 * When a clip is played and reaches frame 2, its behaviour stops it, picks the scene by the story
 * counter and sends the main timeline there.
 */
#include "tree/falling_clips.hpp"

#include "core/root_state.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

// clang-format off
constexpr FallingClip kFallingClips[] = {
    {"koala_cade", "mc_Koala_303",        [](int) { return "01_KOALA"; }},
    {"talpa",      "talpa_mc_124",        [](int) { return "13_TALPA"; }},
    {"alce",       "alce_mc_192",         [](int) { return "05_ALCE"; }},
    {"ser1",       "serpente_1_119",      [](int) { return "11_SERPENTE"; }},
    {"ser2",       "serpente_2_137",      [](int) { return "11_SERPENTE_v2"; }},
    {"ser3",       "serpente_3_140",      [](int) { return "11_SERPENTE_v3"; }},
    {"cive",       "civette_mc_240",      [](int) { return "10_CIVETTE"; }},
    {"rino",       "rinoceronte_mc_143",  [](int c) {
       // Counts 7 and 47 give the first scene; any other, such as 8, gives the second.
       return c == 7 || c == 47 ? "03_RINOCERONTE" : "03_RINOCERONTE_v2"; }},
    {"form",       "formica_mc_163",      [](int c) {
       return c == 8 ? "14_FORMICA" : c == 20 ? "14_FORMICA2" : "14_FORMICA3"; }},
    {"cangu",      "canguro_mc_169",      [](int) { return "04_CANGURO"; }},
    {"topo",       "topo_mc_279",         [](int) { return "TOPO"; }},
    {"ele",        "elefante_mc_258",     [](int) { return "ELEFANTE"; }},
    {"tucano",     "tucano_mc_229",       [](int) { return "08_TUCANO"; }},
    {"riccio",     "riccio_mc_214",       [](int) { return "06_RICCIO"; }},
};
// clang-format on

class FallingAnimal : public Behaviour {
 public:
  FallingAnimal(Clip& self, const FallingClip& clip) : Behaviour(self), clip_(clip) {
    stop_on_frame(1);
    on_frame(2, [this] { handOver(); });
  }

 private:
  void handOver() {
    self().stop();
    Stage& stage = self().stage();
    // The counter is read at the moment of the change, not at binding, so the scene matches its
    // current value.
    stage.main().goto_and_play(clip_.scene(root_state(stage).count_scossa), 1);
  }

  // Refers to a row of the static table, which outlives every behaviour.
  const FallingClip& clip_;
};

}  // namespace

std::span<const FallingClip> falling_clips() {
  return kFallingClips;
}

const FallingClip* falling_clip(std::string_view instance) {
  for (const FallingClip& clip : kFallingClips)
    if (instance == clip.instance) return &clip;
  return nullptr;
}

void install_falling_clips(Behaviours& behaviours) {
  // The lambdas keep a reference to the table row itself, not to a loop copy, so they stay valid
  // after the loop.
  for (const FallingClip& clip : kFallingClips)
    behaviours.add(
        clip.cls, [&clip](Clip& c) { return std::make_unique<FallingAnimal>(c, clip); },
        [&clip](Needs& n) { n.frame(clip.cls, 2); });
}

}  // namespace selvora
