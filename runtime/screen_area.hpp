#pragma once

#include "runtime/device.hpp"
#include "runtime/geometry.hpp"
#include "runtime/renderer.hpp"

namespace selvora {

/// The height, in design units, of the device's screen with the 768-unit design area across its
/// width: never less than the design area's 1024, which a screen wider than 3:4 shows whole
/// between bars.
double screen_height_in_design_units(const DeviceInfo& device);

/// What the device's screen shows of the design coordinates when the stage is anchored by
/// `align`: the design area's columns, over the design area and the band above it (anchored at
/// the bottom) or below it (at the top) that a screen taller than 3:4 adds.
Rect screen_area(const DeviceInfo& device, Align align);

}  // namespace selvora
