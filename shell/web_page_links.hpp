#pragma once

#include <string>

namespace selvora {

/// True for an address that may leave the app for the system's browser: http and https with a
/// host only. A page that navigates to javascript:, file:, data:, intent: or any other scheme
/// is refused.
bool opens_outside(const std::string& url);

}  // namespace selvora
