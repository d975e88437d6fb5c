#include "runtime/web_address.hpp"

#include <algorithm>
#include <cctype>

namespace selvora {

namespace {

bool same_letters(std::string_view a, std::string_view lower) {
  return a.size() == lower.size() &&
         std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == y;
         });
}

// The host of an authority ("user@host:port"): what stands after the user and before the port.
std::string_view host_of(std::string_view authority) {
  const auto at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) {  // an IPv6 address, which holds colons of its own
    const auto close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
  }
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool is_web_address(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  if (!same_letters(scheme, "http") && !same_letters(scheme, "https")) return false;
  const std::string_view rest = url.substr(colon + 3);
  if (host_of(rest.substr(0, rest.find_first_of("/?#"))).empty()) return false;
  return std::all_of(url.begin(), url.end(),
                     [](char c) { return std::isgraph(static_cast<unsigned char>(c)) || c < 0; });
}

}  // namespace selvora
