#pragma once

#include <string>

#include "core/address_settings.hpp"

namespace selvora {

/// True on a platform whose manufacturer description names iOS.
bool is_ios(const std::string& manufacturer);

/// The other-apps store page that the credits pages open: the app store's short link to the
/// publisher on iOS, the Android store's search for the publisher's apps anywhere else.
std::string credits_store_page(const AddressSettings& a, const std::string& manufacturer);

/// The store page that a grown-ups gate opens: the app store page of the publisher's developer
/// account on iOS, the Android store's search anywhere else.
std::string gate_store_page(const AddressSettings& a, const std::string& manufacturer);

}  // namespace selvora
