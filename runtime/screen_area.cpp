/*
 * Converts the device's screen size into a rectangle in design units.
 */
#include "runtime/screen_area.hpp"

#include <algorithm>

namespace selvora {

double screen_height_in_design_units(const DeviceInfo& device) {
  if (device.screen_width <= 0 || device.screen_height <= 0) return kDesignHeight;
  return std::max(kDesignHeight, kDesignWidth * device.screen_height / device.screen_width);
}

Rect screen_area(const DeviceInfo& device, Align align) {
  const double h = screen_height_in_design_units(device);
  // A 640 x 1136 screen gives h 1363.2, so anchored at the bottom it starts at y -339.2.
  return {0, align == Align::top ? 0 : kDesignHeight - h, kDesignWidth, h};
}

}  // namespace selvora
