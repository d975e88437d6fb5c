/*
 * Cuts a two-character code from the device's preferred languages, then joins host and paths into
 * full https addresses.
 */
#include "core/addresses.hpp"

namespace selvora {

namespace {

constexpr const char* kFallbackLanguage = "en";

}  // namespace

std::string device_language(const std::vector<std::string>& preferred) {
  if (preferred.empty()) return "";
  return preferred.front().substr(0, 2);
}

WebAddresses web_addresses(const AddressSettings& settings, const std::string& code) {
  const std::string root = "https://" + settings.host;
  auto row = settings.pages.find(code);
  if (row == settings.pages.end()) row = settings.pages.find(kFallbackLanguage);
  // With neither the asked row nor the fallback row, as in default-constructed settings, only the
  // exit address is built.
  if (row == settings.pages.end()) return {"", "", root + settings.exit_path};
  return {root + row->second.credits, root + row->second.moreapps, root + settings.exit_path};
}

}  // namespace selvora
