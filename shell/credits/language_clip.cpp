/*
 * Picks the frame of a localized clip from the device's language. A table pairs the function that
 * chooses a label with the one that lists the labels: the clip calls the first on its frame 1, and
 * the second tells the needs which frames to ask for.
 */
#include "shell/credits/language_clip.hpp"

#include "core/root_state.hpp"
#include "runtime/clip.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"
#include "shell/title_labels.hpp"

namespace selvora {

namespace {

class LanguageClip : public Behaviour {
 public:
  LanguageClip(Clip& self, const LanguageTable& table) : Behaviour(self) {
    // The table is held by reference, so it must outlive the clip, as the constants below do.
    on_frame(1, [this, &table] { this->self().goto_and_stop(table.label(this->self().stage())); });
  }
};

std::string credits_label(Stage& stage) {
  return system_language_label(stage.device().system_language);
}

std::string buttons_label(Stage& stage) {
  const std::string& code = stage.device().system_language;
  // Other codes pass through unchanged.
  return system_language_label(code == "zh-TW" ? "zh-CN" : code);
}

std::string device_label(Stage& stage) {
  return device_language_label(root_state(stage).linguaDispositivo);
}

}  // namespace

const LanguageTable kCreditsLanguage{credits_label, system_language_labels};
const LanguageTable kCreditsButtonsLanguage{buttons_label, system_language_labels};
const LanguageTable kDeviceLanguage{device_label, device_language_labels};

void add_language_clip(Behaviours& behaviours, const char* cls, const LanguageTable& table) {
  behaviours.add(
      cls, [&table](Clip& c) { return std::make_unique<LanguageClip>(c, table); },
      [cls, &table](Needs& n) {
        for (const auto& label : table.labels()) n.label(cls, label);
      });
}

}  // namespace selvora
