#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace selvora {

/// The two web pages of one language under the maker's host.
struct LanguagePages {
  std::string credits;   ///< path of the credits page: its prefix, the language's slug, "/"
  std::string moreapps;  ///< path of the other-apps page
};

/// The settings file of web addresses and store links (content/settings/addresses.json).
struct AddressSettings {
  std::string host;                            ///< the maker's web host, for every in-app page
  std::string exit_path;                       ///< the page that closes the web view
  std::map<std::string, LanguagePages> pages;  ///< by two-letter language code
  std::string store_developer_page;  ///< the app store page of the publisher's developer account
  std::string store_short_link;      ///< the app store's short link to the publisher
  std::string android_store_search;  ///< the Android store's search for the publisher's apps
  std::string site;                  ///< the maker's web site
};

/// Where the settings file lies in the content folder.
inline constexpr const char* kAddressSettingsFile = "settings/addresses.json";

/// Parses and checks the settings text: nothing, with one message per fault in `errors`, when
/// it is not a complete table (the English row, which other languages fall back to, included).
std::optional<AddressSettings> parse_address_settings(const std::string& text,
                                                      std::vector<std::string>& errors);

/// Reads and checks the settings file of the content folder `content_dir`.
std::optional<AddressSettings> read_address_settings(const std::string& content_dir,
                                                     std::vector<std::string>& errors);

}  // namespace selvora
