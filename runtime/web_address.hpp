#pragma once

#include <string_view>

namespace selvora {

/// True for an address that may be handed to a browser, inside the book or outside it: http or
/// https (in any case), "://" and a host of visible characters. Every other scheme
/// (javascript:, file:, data:, intent: ...) and a web scheme without a host (nothing, or only
/// a user or a port, between "//" and the path) are refused. The
/// headless devices, the desktop and the settings check judge addresses by this one rule.
bool is_web_address(std::string_view url);

}  // namespace selvora
