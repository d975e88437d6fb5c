#pragma once

#include <SDL.h>

#include "runtime/geometry.hpp"
#include "runtime/renderer.hpp"

namespace selvora::sdl {

/// Design units to the pixels of a `width` x `height` screen: one uniform scale that shows the
/// whole design area, centred across, its bottom (or top) edge on the screen's. `shown_height`
/// (design units, the design area's 1024 at least) is how much of the design coordinates must
/// show from that edge: the device's whole screen with the band that its layout fills above (or
/// below) the design area, so that a window wider than the device shows that band too.
Affine design_to_screen(int width, int height, Align align, double shown_height = kDesignHeight);

/// The columns of that screen the design area spans, in whole pixels, over the screen's whole
/// height: what is drawn stays inside them. A screen taller than the design area's proportions
/// shows the content above (or below) it, as the layouts of tall phones place it there; the bars
/// beside a wider one stay black.
SDL_Rect design_area_on_screen(int width, int height, Align align,
                               double shown_height = kDesignHeight);

}  // namespace selvora::sdl
