#pragma once

#include <string>

namespace selvora {

class Stage;

/// Shows the back-home button that fits the layout: on phones the phone button `phone` at
/// `bottoneHomeY` and the tablet button `tablet` hidden; on tablets the reverse, the phone
/// button still moved to `bottoneHomeY`.
void place_home_buttons(Stage& stage, const std::string& tablet, const std::string& phone);

}  // namespace selvora
