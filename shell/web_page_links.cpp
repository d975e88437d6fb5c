/*
 * Leaves the decision on outside links to is_web_address alone.
 */
#include "shell/web_page_links.hpp"

#include "runtime/web_address.hpp"

namespace selvora {

bool opens_outside(const std::string& url) {
  return is_web_address(url);
}

}  // namespace selvora
