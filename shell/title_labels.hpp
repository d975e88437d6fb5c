#pragma once

#include <string>
#include <vector>

namespace selvora {

/// The frame label, the language's Italian name, that a clip going by the device language
/// (`linguaDispositivo`, two letters) shows: the cover title `Burvalda_18`. Any language
/// without a frame shows "inglese".
std::string device_language_label(const std::string& lingua);

/// The same for a clip going by the system's language code, compared whole (Chinese only as
/// "zh-CN"): the title `Interpolazione7_48`. It has no Danish, Norwegian or Thai frame.
std::string system_language_label(const std::string& code);

/// Every label of each table: the frames such a clip must have.
std::vector<std::string> device_language_labels();
std::vector<std::string> system_language_labels();

}  // namespace selvora
