/*
 * Maps language codes to frame labels through two fixed tables, with English as the fallback. One
 * template searches a table and another lists its distinct labels, so adding a row changes both
 * the lookup and the frames the clips must have.
 */
#include "shell/title_labels.hpp"

#include <algorithm>
#include <utility>

namespace selvora {

namespace {

using Row = std::pair<const char*, const char*>;
constexpr const char* kEnglish = "inglese";

// Several codes may share a label: "no", "nn" and "nb" all show "norvegese". Here "zh" finds
// "cinese", while "zh-CN" falls back to "inglese".
constexpr Row kByDeviceLanguage[] = {
    {"fr", "francese"},   {"ko", "coreano"},    {"nl", "olandese"},  {"en", kEnglish},
    {"xu", kEnglish},     {"de", "tedesco"},    {"it", "italiano"},  {"ja", "giapponese"},
    {"sv", "svedese"},    {"pt", "portoghese"}, {"ru", "russo"},     {"es", "spagnolo"},
    {"th", "tailandese"}, {"zh", "cinese"},     {"tr", "turco"},     {"da", "danese"},
    {"no", "norvegese"},  {"nn", "norvegese"},  {"nb", "norvegese"},
};

constexpr Row kBySystemLanguage[] = {
    {"xu", kEnglish},    {"en", kEnglish},     {"fr", "francese"}, {"ko", "coreano"},
    {"nl", "olandese"},  {"de", "tedesco"},    {"it", "italiano"}, {"ja", "giapponese"},
    {"sv", "svedese"},   {"pt", "portoghese"}, {"ru", "russo"},    {"es", "spagnolo"},
    {"zh-CN", "cinese"}, {"tr", "turco"},
};

template <size_t N>
std::string look_up(const Row (&table)[N], const std::string& code) {
  // The whole code is compared, case included, so "IT" or an empty code gives "inglese".
  for (const auto& [c, label] : table)
    if (code == c) return label;
  return kEnglish;
}

template <size_t N>
std::vector<std::string> labels(const Row (&table)[N]) {
  std::vector<std::string> out;
  // Compares the text of the labels, not their pointers, and keeps the first of each: the 19
  // device rows give 16 labels.
  for (const auto& row : table)
    if (std::find(out.begin(), out.end(), row.second) == out.end()) out.push_back(row.second);
  return out;
}

}  // namespace

std::string device_language_label(const std::string& lingua) {
  return look_up(kByDeviceLanguage, lingua);
}

std::string system_language_label(const std::string& code) {
  return look_up(kBySystemLanguage, code);
}

std::vector<std::string> device_language_labels() {
  return labels(kByDeviceLanguage);
}

std::vector<std::string> system_language_labels() {
  return labels(kBySystemLanguage);
}

}  // namespace selvora
