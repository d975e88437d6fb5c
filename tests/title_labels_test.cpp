// The title clips' frames: the cover title by the device language, the other by the system's.

#include <gtest/gtest.h>

#include "shell/title_labels.hpp"

namespace selvora {
namespace {

// Checks the two lookups from language code to title frame label, which share the fallback
// "inglese" but not their entries. Unknown codes, the empty one included, take the fallback, and
// "zh-CN" does so here although "zh" is listed.
TEST(TitleLabels, DeviceLanguageTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"it", "italiano"},   {"nn", "norvegese"}, {"no", "norvegese"},  {"nb", "norvegese"},
      {"pt", "portoghese"}, {"zh", "cinese"},    {"th", "tailandese"}, {"da", "danese"},
      {"xu", "inglese"},    {"en", "inglese"},   {"pl", "inglese"},    {"", "inglese"},
      {"zh-CN", "inglese"},
  };
  for (const auto& [code, label] : cases) EXPECT_EQ(device_language_label(code), label) << code;
  // The cases only sample the table, so its size is pinned as well.
  EXPECT_EQ(device_language_labels().size(), 16u);
}

TEST(TitleLabels, SystemLanguageComparesTheWholeCode) {
  // No prefix matching: "pt" is found but "pt-BR" is not, and "zh-CN" is found but "zh" is not.
  const std::pair<const char*, const char*> cases[] = {
      {"zh-CN", "cinese"}, {"zh-TW", "inglese"}, {"zh", "inglese"},    {"it", "italiano"},
      {"xu", "inglese"},   {"da", "inglese"},    {"nb", "inglese"},    {"th", "inglese"},
      {"tr", "turco"},     {"pt", "portoghese"}, {"pt-BR", "inglese"},
  };
  for (const auto& [code, label] : cases) EXPECT_EQ(system_language_label(code), label) << code;
  EXPECT_EQ(system_language_labels().size(), 13u);
}

}  // namespace
}  // namespace selvora
