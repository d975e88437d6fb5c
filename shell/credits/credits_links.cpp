/*
 * Picks a configured store address by platform: a case-sensitive search for "iOS" in the
 * manufacturer text decides, and an empty text gets the Android search.
 */
#include "shell/credits/credits_links.hpp"

namespace selvora {

bool is_ios(const std::string& manufacturer) {
  return manufacturer.find("iOS") != std::string::npos;
}

std::string credits_store_page(const AddressSettings& a, const std::string& manufacturer) {
  return is_ios(manufacturer) ? a.store_short_link : a.android_store_search;
}

std::string gate_store_page(const AddressSettings& a, const std::string& manufacturer) {
  return is_ios(manufacturer) ? a.store_developer_page : a.android_store_search;
}

}  // namespace selvora
