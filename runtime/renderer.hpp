#pragma once

#include <string>

#include "runtime/geometry.hpp"

namespace selvora {

/// Where the design area sits on the screen: its bottom or its top edge on the screen's.
enum class Align { bottom, top };

/// What a shot draws, at one pixel per design unit: the design area, or the device's whole
/// screen (the design area with the band that a screen taller than 3:4 shows beside it).
enum class ShotArea { design, screen };

/// Draws one frame of the display tree. The stage calls it; backends implement it.
class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Starts a frame; `align` says how the 768 x 1024 design area is anchored.
  virtual void begin_frame(Align align) = 0;
  /// Draws the SVG art `art` (a content path) whose own box is `box`, through `m` with `alpha`.
  virtual void draw_art(const std::string& art, const Rect& box, const Affine& m, double alpha) = 0;
  /// Shows the frame.
  virtual void end_frame() = 0;
};

}  // namespace selvora
