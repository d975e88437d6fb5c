#pragma once

#include "runtime/geometry.hpp"
#include "runtime/renderer.hpp"

namespace selvora::sdl {

/// Design units to the pixels of a `width` x `height` screen: one uniform scale that shows the
/// whole design area, centred across, its bottom (or top) edge on the screen's. Nothing is clipped:
/// the bands beside the design area show what the content has out there.
Affine design_to_screen(int width, int height, Align align);

}  // namespace selvora::sdl
