#include "platform/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/letterbox.hpp"

namespace selvora::sdl {

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, std::filesystem::path art_root)
    : sdl_(sdl), cache_(sdl, std::move(art_root)) {}

void SdlRenderer::begin_frame(Align align) {
  int width = 0, height = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(sdl_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(sdl_, &width, &height);
  }
  design_to_pixels_ = design_to_screen(width, height, align);
  if (design_to_pixels_.a != scale_) {
    scale_ = design_to_pixels_.a;
    cache_.keep_only(scale_);  // a new window size: art at the old scale is never drawn again
  }
  cache_.start_frame();
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
}

void SdlRenderer::draw_art(const std::string& art, const Rect& box, const Affine& m, double alpha) {
  alpha = std::clamp(alpha, 0.0, 1.0);
  // A window shrunk to nothing has scale 0: there is nothing to see, and nothing to rasterize.
  if (alpha == 0 || box.empty() || scale_ <= 0) return;
  const ArtCache::Art texture = cache_.get(art, box, scale_);
  if (!texture.texture) return;
  const Affine to_pixels = design_to_pixels_ * m;
  const auto level = static_cast<Uint8>(std::lround(alpha * 255));
  const SDL_Color colour = texture.premultiplied ? SDL_Color{level, level, level, level}
                                                 : SDL_Color{255, 255, 255, level};
  const Point corners[4] = {{box.x, box.y},
                            {box.x + box.w, box.y},
                            {box.x + box.w, box.y + box.h},
                            {box.x, box.y + box.h}};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Point p = to_pixels.apply(corners[i]);
    vertices[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, colour, uv[i]};
  }
  static constexpr int kTwoTriangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, texture.texture, vertices, 4, kTwoTriangles, 6);
}

void SdlRenderer::end_frame() {
  // An offscreen target is read back by whoever set it; only the window is presented.
  if (!SDL_GetRenderTarget(sdl_)) SDL_RenderPresent(sdl_);
}

}  // namespace selvora::sdl
