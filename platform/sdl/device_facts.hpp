#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/device.hpp"

namespace selvora::sdl {

/// One of the user's preferred locales: a language code and, maybe, a region ("it", "IT").
struct LocaleTag {
  std::string language;
  std::string country;
};

/// The locales as language tags, first first, each once: "it-IT", "en". English ("en") when none
/// names a language.
std::vector<std::string> language_tags(const std::vector<LocaleTag>& locales);

/// A POSIX locale name as a locale: "it_IT.UTF-8@euro" is "it", "IT"; "C" and "POSIX" name no
/// language and come back as they are.
LocaleTag posix_locale(const std::string& name);

/// The user's languages on a POSIX desktop, from `env` (getenv's answers, null for unset), as
/// gettext chooses the language of messages: the locale is the first set of LC_ALL, LC_MESSAGES
/// and LANG; unless it is "C" or "POSIX" (or none is set), LANGUAGE's colon-separated list of
/// locales comes first, then the locale itself.
std::vector<LocaleTag> posix_locales(const std::function<const char*(const char*)>& env);

/// The system's single language code: the first locale's language, with the region kept for
/// Chinese ("zh-CN", "zh-TW"), where the book tells the two scripts apart. "en" when none.
std::string system_language(const std::vector<LocaleTag>& locales);

/// The density to report when the display tells none: 132 dots per inch (the classic tablet's)
/// for a screen whose short side has at least 768 pixels, else 160 (the phones' baseline).
double fallback_dpi(int width, int height);

/// `reported` when the display gave a believable density, else the fallback for the screen.
double density_or_fallback(float reported, int width, int height);

/// The device's facts as SDL tells them (video must be initialized): preferred locales, the screen
/// of `display` in pixels, held upright (the book is portrait: the longer side is the height), its
/// density, and SDL's platform name as the manufacturer description.
DeviceInfo read_device_facts(int display);

}  // namespace selvora::sdl
