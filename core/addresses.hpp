#pragma once

#include <string>
#include <vector>

#include "core/address_settings.hpp"

namespace selvora {

/// The device language: the first two characters of the first preferred language tag, with no
/// further mapping ("pt-BR" gives "pt", "zh-Hant" gives "zh"); empty when the device names none.
std::string device_language(const std::vector<std::string>& preferred);

/// The in-app web pages for one device language.
struct WebAddresses {
  std::string credits;
  std::string moreapps;
  std::string exit;  ///< sending the web view here closes the page
};

/// The addresses for language `code` (https, the maker's host, the path); a code without a row
/// takes the English row.
WebAddresses web_addresses(const AddressSettings& settings, const std::string& code);

}  // namespace selvora
