#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "shell/credits/language_clip.hpp"
#include "shell/gate/gate_fade.hpp"
#include "shell/gate/grown_ups_gate.hpp"

namespace selvora {

namespace {

constexpr const char* kFadingClasses[] = {"lightbox_per_i_grandi", kGateStripClass,
                                          "exit_button_per_i_grandi"};
constexpr const char* kGrownUpsText = "perigrandi_14";
// The instruction strip's four frames ask for a direction in words, in the device's language.
constexpr const char* kInstructionTexts[] = {
    "per_i_grandi_istruzione_giu", "per_i_grandi_istruzione_su", "per_i_grandi_istruzione_sinistra",
    "per_i_grandi_istruzione_destra"};

// Waits on frame 1 until the gate plays it, and rests on the frame before its fade-out.
class GateFade : public Behaviour {
 public:
  explicit GateFade(Clip& self) : Behaviour(self) {
    stop_on_frame(1);
    const Symbol& symbol = self.symbol();
    if (auto fade_out = symbol.label_frame(kGateFadeOutLabel, 1, symbol.frames))
      on_frame(*fade_out - 1, [this] { this->self().stop(); });
  }
};

}  // namespace

void add_gate_clips(Behaviours& behaviours) {
  for (const char* cls : kFadingClasses)
    behaviours.add<GateFade>(cls, [cls](Needs& n) { n.label(cls, kGateFadeOutLabel); });
  add_language_clip(behaviours, kGrownUpsText, kDeviceLanguage);
  for (const char* cls : kInstructionTexts) add_language_clip(behaviours, cls, kDeviceLanguage);
}

}  // namespace selvora
