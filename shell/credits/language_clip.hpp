#pragma once

#include <string>
#include <vector>

#include "runtime/behaviour.hpp"

namespace selvora {

class Stage;

/// How a localized clip finds its frame: the label for the device, and every label it may
/// need (the frames the content must have).
struct LanguageTable {
  std::string (*label)(Stage& stage);
  std::vector<std::string> (*labels)();
};

/// Binds `cls` to a clip that shows, on its frame 1, the frame labelled with the language
/// `table` chooses, and stops there.
void add_language_clip(Behaviours& behaviours, const char* cls, const LanguageTable& table);

/// The credits clips go by the system language (Chinese only as "zh-CN").
extern const LanguageTable kCreditsLanguage;
/// The phone credits buttons also show their Chinese frame for "zh-TW".
extern const LanguageTable kCreditsButtonsLanguage;
/// The grown-ups text goes by the device's first preferred language (`linguaDispositivo`).
extern const LanguageTable kDeviceLanguage;

}  // namespace selvora
