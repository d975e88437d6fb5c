#include "shell/web_page_links.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace selvora {

bool opens_outside(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 2> kWebSchemes{"http", "https"};
  return std::find(kWebSchemes.begin(), kWebSchemes.end(), scheme) != kWebSchemes.end();
}

}  // namespace selvora
