#include "platform/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/texel_grid.hpp"
#include "platform/sdl/texture_quad.hpp"

namespace selvora::sdl {

namespace {

void corners_of(const Rect& r, const Affine& m, Corners& q) {
  q[0] = m.apply({r.x, r.y});
  q[1] = m.apply({r.x + r.w, r.y});
  q[2] = m.apply({r.x + r.w, r.y + r.h});
  q[3] = m.apply({r.x, r.y + r.h});
}

struct Bounds {
  double x0, y0, x1, y1;
};

Bounds bounds_of(const Corners& q) {
  Bounds b{q[0].x, q[0].y, q[0].x, q[0].y};
  for (const Point& p : q) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// Whether any of the quad can reach a pixel of a `width` x `height` target.
bool on_target(const Corners& q, int width, int height) {
  const Bounds b = bounds_of(q);
  return b.x1 > 0 && b.y1 > 0 && b.x0 < width && b.y0 < height;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, std::filesystem::path art_root)
    : sdl_(sdl), cache_(sdl, std::move(art_root)) {
  cache_.set_budget(kArtBytes);
}

void SdlRenderer::begin_frame(Align align) {
  if (SDL_Texture* target = SDL_GetRenderTarget(sdl_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &width_, &height_);
  } else {
    SDL_GetRendererOutputSize(sdl_, &width_, &height_);
  }
  design_to_pixels_ = design_to_screen(width_, height_, align, shown_height_);
  design_area_ = design_area_on_screen(width_, height_, align, shown_height_);
  if (design_to_pixels_.a != scale_) {
    scale_ = design_to_pixels_.a;
    cache_.keep_only(scale_);  // a new window size: art at the old scale is never drawn again
  }
  cache_.start_frame();
  cleared_ = false;
  // Art that reaches past the design area's sides stays out of the bars beside it.
  SDL_RenderSetClipRect(sdl_, &design_area_);
}

void SdlRenderer::clear_unless(bool covered) {
  if (cleared_) return;
  cleared_ = true;
  const bool fills_target = design_area_.x <= 0 && design_area_.y <= 0 &&
                            design_area_.x + design_area_.w >= width_ &&
                            design_area_.y + design_area_.h >= height_;
  if (covered && fills_target) return;
  // Clearing ignores the clip: the bands are cleared with the rest.
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
}

void SdlRenderer::set_sampling(ArtCache::Art& art, SDL_ScaleMode mode) {
  if (art.sampling == mode) return;
  // SDL applies a texture's sampling to its draws still queued as well: those go out first.
  SDL_RenderFlush(sdl_);
  SDL_SetTextureScaleMode(art.texture.get(), mode);
  art.sampling = mode;
}

void SdlRenderer::draw_art(const std::string& art, const Rect& box, const Affine& m, double alpha) {
  const auto level = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  // A window shrunk to nothing has scale 0: there is nothing to see, and nothing to rasterize.
  if (level == 0 || box.empty() || scale_ <= 0) return;
  const Affine to_pixels = design_to_pixels_ * m;
  Corners corners;
  corners_of(box, to_pixels, corners);
  if (!on_target(corners, width_, height_)) return;
  queued_.push_back({art, box, to_pixels, level});
}

void SdlRenderer::draw_queued(const Queued& piece) {
  ArtCache::Art* texture = cache_.get(piece.art, piece.box, scale_);
  if (!texture || !texture->texture) return;
  const Affine& to_pixels = piece.to_pixels;
  const std::optional<PixelQuad> whole =
      texel_for_pixel(to_pixels, texture->span, texture->width, texture->height);
  Corners corners;
  if (whole) {
    for (int i = 0; i < 4; ++i) corners[i] = {double((*whole)[i].x), double((*whole)[i].y)};
  } else {
    corners_of(texture->span, to_pixels, corners);
  }
  if (!on_target(corners, width_, height_)) return;  // only its transparent part would be there
  set_sampling(*texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const Uint8 level = piece.level;
  const bool solid = texture->opaque && level == 255;
  SDL_SetTextureBlendMode(texture->texture.get(), solid ? SDL_BLENDMODE_NONE : texture->blend);
  const Bounds b = bounds_of(corners);
  const bool upright = to_pixels.b == 0 && to_pixels.c == 0;
  clear_unless(solid && upright && b.x0 <= 0 && b.y0 <= 0 && b.x1 >= width_ && b.y1 >= height_);
  const SDL_Color colour = texture->premultiplied ? SDL_Color{level, level, level, level}
                                                  : SDL_Color{255, 255, 255, level};
  draw_texture(sdl_, texture->texture.get(), corners, colour,
               std::max(texture->width, texture->height), geometry_);
  ++pieces_drawn_;
}

void SdlRenderer::end_frame() {
  // The art the frame lacks is made all together before any of it is drawn.
  wanted_.clear();
  for (const Queued& piece : queued_) wanted_.push_back({piece.art, piece.box});
  if (under_way_) under_way_->finish(wanted_);
  cache_.prepare(wanted_, scale_);
  for (const Queued& piece : queued_) draw_queued(piece);
  queued_.clear();
  clear_unless(false);  // a frame that drew nothing still shows nothing
  SDL_RenderSetClipRect(sdl_, nullptr);
  // An offscreen target is read back by whoever set it; only the window is presented.
  if (SDL_GetRenderTarget(sdl_)) return;
  if (before_present_) std::exchange(before_present_, nullptr)();
  SDL_RenderPresent(sdl_);
}

}  // namespace selvora::sdl
