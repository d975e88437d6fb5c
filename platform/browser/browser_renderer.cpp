/*
 * Draws each frame in three calls, in this order: begin_frame clears the canvas to black and works
 * out the design-to-pixel transform, draw_art uses that transform for each piece, and end_frame
 * presents the result. Starting a frame also resets the art store's waiting flag, which texture
 * lookups during the frame may set again.
 */
#include "platform/browser/browser_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/letterbox.hpp"

namespace selvora::browser {

void BrowserRenderer::begin_frame(Align align) {
  art_.start_frame();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_, &width, &height);
  design_to_pixels_ = sdl::design_to_screen(width, height, align);
  const SDL_Rect area = sdl::design_area_on_screen(width, height, align);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  // Art that reaches past the design area's sides stays out of the bars beside it.
  SDL_RenderSetClipRect(sdl_, &area);
}

void BrowserRenderer::draw_art(const std::string& art, const Rect& box, const Affine& m,
                               double alpha) {
  // Opacity becomes a byte before the texture is looked up: 0.5 gives 128, while 0.001 gives 0 and
  // returns, so invisible art is neither decoded nor waited for.
  const auto level = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (level == 0 || box.empty()) return;
  SDL_Texture* texture = art_.texture(art);
  if (!texture) return;
  const Affine to_pixels = design_to_pixels_ * m;
  // The PNG spans the art's whole box.
  const Point corners[4] = {
      to_pixels.apply({box.x, box.y}), to_pixels.apply({box.x + box.w, box.y}),
      to_pixels.apply({box.x + box.w, box.y + box.h}), to_pixels.apply({box.x, box.y + box.h})};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const SDL_Color colour{255, 255, 255, level};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i)
    vertices[i] = {
        {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, colour, uv[i]};
  // The corners run around the quad, so both triangles share the diagonal from 0 to 2.
  static constexpr int kTwoTriangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, texture, vertices, 4, kTwoTriangles, 6);
  ++pieces_drawn_;
}

void BrowserRenderer::end_frame() {
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_RenderPresent(sdl_);
}

}  // namespace selvora::browser
