/*
 * Judges an address by its text alone: first the scheme, then the host, then every character.
 * Nothing is looked up or rewritten.
 */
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

}  // namespace

bool is_web_address(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  if (!same_letters(scheme, "http") && !same_letters(scheme, "https")) return false;
  const std::string_view rest = url.substr(colon + 3);
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty()) return false;
  // isgraph refuses spaces and control characters; `c < 0` lets the bytes of non-ASCII letters
  // through where char is signed.
  return std::all_of(url.begin(), url.end(),
                     [](char c) { return std::isgraph(static_cast<unsigned char>(c)) || c < 0; });
}

}  // namespace selvora
