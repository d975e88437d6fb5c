#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/browser/png_art.hpp"
#include "runtime/geometry.hpp"
#include "runtime/renderer.hpp"

namespace selvora::browser {

/// Draws the display tree on the page's canvas with SDL: each piece of art a textured quad
/// through its full transform, the design area scaled uniformly and letterboxed as in the window
/// (platform/sdl/letterbox.hpp), nothing beside it.
class BrowserRenderer final : public Renderer {
 public:
  BrowserRenderer(SDL_Renderer* sdl, PngArt& art) : sdl_(sdl), art_(art) {}

  void begin_frame(Align align) override;
  void draw_art(const std::string& art, const Rect& box, const Affine& m, double alpha) override;
  void end_frame() override;

  /// The pieces of art drawn so far, over every frame.
  std::uint64_t pieces_drawn() const { return pieces_drawn_; }

 private:
  SDL_Renderer* sdl_;
  PngArt& art_;
  Affine design_to_pixels_;
  std::uint64_t pieces_drawn_ = 0;
};

}  // namespace selvora::browser
