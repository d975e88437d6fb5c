/*
 * Checks, by tables, how facts reported by the system become the values the program uses. Locales
 * become language tags and one system language, environment variables become locales and then
 * tags, and a display's reported density is kept or replaced. A row's name becomes part of its
 * test's name, so it may hold only letters, digits and underscores and must be unique within its
 * table.
 */
#include "platform/sdl/device_facts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace selvora::sdl {
namespace {

// One list of locales, in order of preference, with the two results expected from it.
struct LocaleCase {
  const char* name;
  std::vector<LocaleTag> locales;
  std::vector<std::string> tags;
  std::string system;
};

class Locales : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Locales, GiveTagsFirstFirstAndTheSystemLanguage) {
  const LocaleCase& c = GetParam();
  EXPECT_EQ(language_tags(c.locales), c.tags);
  EXPECT_EQ(system_language(c.locales), c.system);
}

// Tags keep the region while the system language drops it, as pt and BR give pt-BR but pt. Chinese
// is the exception, for CN and TW alone: HK gives plain zh. The locale C is passed over, and when
// nothing is left both results are en.
INSTANTIATE_TEST_SUITE_P(
    Table, Locales,
    ::testing::Values(
        LocaleCase{"LanguageAndRegion", {{"it", "IT"}, {"en", "US"}}, {"it-IT", "en-US"}, "it"},
        LocaleCase{"LanguageAlone", {{"de", ""}}, {"de"}, "de"},
        LocaleCase{"SimplifiedChinese", {{"zh", "CN"}}, {"zh-CN"}, "zh-CN"},
        LocaleCase{"TraditionalChinese", {{"zh", "TW"}}, {"zh-TW"}, "zh-TW"},
        LocaleCase{"ChineseOfAnotherRegion", {{"zh", "HK"}}, {"zh-HK"}, "zh"},
        LocaleCase{"RegionDroppedElsewhere", {{"pt", "BR"}}, {"pt-BR"}, "pt"},
        LocaleCase{"RepeatsOnce", {{"fr", "FR"}, {"fr", "FR"}, {"en", ""}}, {"fr-FR", "en"}, "fr"},
        LocaleCase{"NoLanguageSkipped", {{"C", ""}, {"nb", "NO"}}, {"nb-NO"}, "nb"},
        LocaleCase{"OnlyNoLanguageIsEnglish", {{"C", ""}}, {"en"}, "en"},
        LocaleCase{"NoneIsEnglish", {}, {"en"}, "en"}),
    [](const auto& test) { return std::string(test.param.name); });

// The variables set for one case; a name missing from the map counts as unset.
struct EnvironmentCase {
  const char* name;
  std::map<std::string, std::string> env;
  std::vector<std::string> tags;
};

class DesktopLanguages : public ::testing::TestWithParam<EnvironmentCase> {};

// The variables in gettext's order: LC_ALL over LC_MESSAGES over LANG, LANGUAGE's list first
// unless the locale is C; never an empty tag.
TEST_P(DesktopLanguages, FollowTheEnvironmentInPosixOrder) {
  const EnvironmentCase& c = GetParam();
  // Stands in for getenv: null for an unset variable, but an empty string for one set to nothing,
  // a difference the row EmptyIsUnset relies on. The pointers lead into the row, which outlives
  // the call.
  const auto env = [&c](const char* name) -> const char* {
    const auto it = c.env.find(name);
    return it == c.env.end() ? nullptr : it->second.c_str();
  };
  // Both steps run together, so the en expected when no locale is found is the fallback of
  // language_tags, as in the row NoneIsEnglish above.
  EXPECT_EQ(language_tags(posix_locales(env)), c.tags);
}

// In LanguageListFirst, pt_BR:pt::it gives pt-BR, pt and it, the empty item between the colons is
// skipped, and en-GB from LANG comes last without its encoding. In PosixIsNoLanguage, LC_MESSAGES
// still hides LANG although it names no language, so the result is en and not it-IT.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopLanguages,
    ::testing::Values(
        EnvironmentCase{"NothingSet", {}, {"en"}},
        EnvironmentCase{"LangAlone", {{"LANG", "it_IT.UTF-8"}}, {"it-IT"}},
        EnvironmentCase{"MessagesOverLang",
                        {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
                        {"fr-FR"}},
        EnvironmentCase{"AllOverMessages",
                        {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP.eucJP"}},
                        {"ja-JP"}},
        EnvironmentCase{"EmptyIsUnset", {{"LC_ALL", ""}, {"LANG", "sv_SE@euro"}}, {"sv-SE"}},
        EnvironmentCase{"LanguageListFirst",
                        {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "pt_BR:pt::it"}},
                        {"pt-BR", "pt", "it", "en-GB"}},
        EnvironmentCase{"LanguageIgnoredUnderC", {{"LC_ALL", "C"}, {"LANGUAGE", "it"}}, {"en"}},
        EnvironmentCase{"CUtf8IsNoLanguage", {{"LANG", "C.UTF-8"}}, {"en"}},
        EnvironmentCase{"PosixIsNoLanguage", {{"LC_MESSAGES", "POSIX"}, {"LANG", "it_IT"}}, {"en"}},
        EnvironmentCase{"LanguageAloneIsNoLocale", {{"LANGUAGE", "it"}}, {"en"}}),
    [](const auto& test) { return std::string(test.param.name); });

// A reported density, the screen's size in pixels and the density expected.
struct DensityCase {
  const char* name;
  float reported;
  int width, height;
  double dpi;
};

class Density : public ::testing::TestWithParam<DensityCase> {};

TEST_P(Density, IsTheDisplaysWhenBelievableElseTheFallback) {
  const DensityCase& c = GetParam();
  EXPECT_DOUBLE_EQ(density_or_fallback(c.reported, c.width, c.height), c.dpi);
}

// A report of 326 is kept; 0, 12, 5000 and a NaN are not believed. The fallback then depends on
// the size: the screens 640 pixels across get 160, and those of 768 or more get 132. A NaN needs
// its own row because comparisons such as < and > are false for it, so a plain range check may let
// it through.
INSTANTIATE_TEST_SUITE_P(Table, Density,
                         ::testing::Values(DensityCase{"Reported", 326, 640, 1136, 326},
                                           DensityCase{"UnknownTablet", 0, 768, 1024, 132},
                                           DensityCase{"UnknownDesktop", 0, 1080, 1920, 132},
                                           DensityCase{"UnknownPhone", 0, 640, 1136, 160},
                                           DensityCase{"MadeUpTiny", 12, 1536, 2048, 132},
                                           DensityCase{"MadeUpHuge", 5000, 640, 960, 160},
                                           DensityCase{"NotANumber", std::nanf(""), 640, 960, 160}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora::sdl
