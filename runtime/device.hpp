#pragma once

#include <string>
#include <vector>

namespace selvora {

/// Facts about the device the book runs on.
struct DeviceInfo {
  std::vector<std::string> preferred_languages{"en-US"};
  std::string system_language = "en";
  int screen_width = 768;
  int screen_height = 1024;
  double dpi = 132;
  std::string manufacturer = "Linux";
};

}  // namespace selvora
