/*
 * Collects the facts reported about the device: languages, screen size, density and platform name.
 * read_device_facts() asks for the preferred locales once and derives both the tag list and the
 * single system language from that list, so the two agree on order. Entries that are not language
 * codes are skipped, and English stands in when nothing is left. The screen is read before the
 * density, since the fallback density depends on the screen's short side.
 */
#include "platform/sdl/device_facts.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace selvora::sdl {

namespace {

// Densities outside these are a display's guess from a missing or made-up physical size.
constexpr float kLeastBelievableDpi = 50;
constexpr float kMostBelievableDpi = 1000;

// "it" and "fil" pass; "C", "POSIX" and an empty string do not. Taking unsigned char matters
// because std::islower is undefined for negative values.
bool is_language_code(const std::string& s) {
  return (s.size() == 2 || s.size() == 3) &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::islower(c); });
}

// On a POSIX desktop the environment says, in the order gettext reads it (SDL reads LANG and
// LANGUAGE only); elsewhere the system, through SDL.
std::vector<LocaleTag> preferred_locales() {
#if defined(__unix__) && !defined(__ANDROID__)
  return posix_locales([](const char* name) { return SDL_getenv(name); });
#else
  std::vector<LocaleTag> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // SDL ends the array with an entry whose language is null, and returns null when it knows no
  // locales; the condition covers both.
  for (const SDL_Locale* l = locales; l && l->language; ++l)
    out.push_back({l->language, l->country ? l->country : ""});
  SDL_free(locales);
  return out;
#endif
}

}  // namespace

std::vector<std::string> language_tags(const std::vector<LocaleTag>& locales) {
  std::vector<std::string> tags;
  for (const auto& l : locales) {
    if (!is_language_code(l.language)) continue;  // "C", "POSIX": no language at all
    const std::string tag = l.country.empty() ? l.language : l.language + "-" + l.country;
    // A linear search rather than a set, so that the order of preference survives: "it_IT"
    // followed by "it_IT.UTF-8" yields one "it-IT", at the first one's place.
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  }
  if (tags.empty()) tags.push_back("en");
  return tags;
}

LocaleTag posix_locale(const std::string& name) {
  const std::string bare = name.substr(0, name.find_first_of(".@"));
  const std::size_t underscore = bare.find('_');
  if (underscore == std::string::npos) return {bare, ""};
  return {bare.substr(0, underscore), bare.substr(underscore + 1)};
}

std::vector<LocaleTag> posix_locales(const std::function<const char*(const char*)>& env) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(name);
    // A variable set to an empty string counts as unset, so an empty LC_ALL still lets LANG
    // decide.
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // The rfind at position 0 is a prefix test, which catches names like "C.UTF-8". LANGUAGE is not
  // consulted in this case, and the empty result becomes English in the callers.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
  std::vector<LocaleTag> out;
  const char* preferences = env("LANGUAGE");
  std::istringstream list(preferences ? preferences : "");
  for (std::string entry; std::getline(list, entry, ':');)
    if (!entry.empty()) out.push_back(posix_locale(entry));
  // The locale itself goes last: LANGUAGE=fr:de with LANG=it_IT.UTF-8 gives fr, de, it-IT.
  out.push_back(posix_locale(locale));
  return out;
}

std::string system_language(const std::vector<LocaleTag>& locales) {
  for (const auto& l : locales) {
    if (!is_language_code(l.language)) continue;
    // Any other region is dropped, so "zh" with "HK" gives plain "zh".
    if (l.language == "zh" && (l.country == "CN" || l.country == "TW")) return "zh-" + l.country;
    return l.language;
  }
  return "en";
}

double fallback_dpi(int width, int height) {
  return std::min(width, height) >= 768 ? 132 : 160;
}

double density_or_fallback(float reported, int width, int height) {
  const bool believable =
      std::isfinite(reported) && reported >= kLeastBelievableDpi && reported <= kMostBelievableDpi;
  return believable ? reported : fallback_dpi(width, height);
}

DeviceInfo read_device_facts(int display) {
  DeviceInfo d;
  const auto locales = preferred_locales();
  d.preferred_languages = language_tags(locales);
  d.system_language = system_language(locales);
  SDL_DisplayMode mode{};
  // A failed query or an empty mode leaves the sizes as DeviceInfo initializes them. A landscape
  // 1920 x 1080 mode is stored as width 1080, height 1920.
  if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    d.screen_width = std::min(mode.w, mode.h);
    d.screen_height = std::max(mode.w, mode.h);
  }
  float dpi = 0;
  // Zero lies below the least believable density, so a failed query ends in the fallback.
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0;
  d.dpi = density_or_fallback(dpi, d.screen_width, d.screen_height);
  d.manufacturer = SDL_GetPlatform();
  return d;
}

}  // namespace selvora::sdl
