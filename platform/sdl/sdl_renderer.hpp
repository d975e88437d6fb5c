#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/art_cache.hpp"
#include "platform/sdl/texture_quad.hpp"
#include "runtime/geometry.hpp"
#include "runtime/renderer.hpp"

namespace selvora::sdl {

/// Art being rasterized off the frame's path (see art_ahead.hpp): a frame about to draw some of
/// it waits for it rather than rasterizing it again.
class ArtUnderWay {
 public:
  virtual ~ArtUnderWay() = default;
  /// Waits for those of `wanted` under way and hands them to the cache.
  virtual void finish(std::span<const ArtCache::Wanted> wanted) = 0;
};

/// Draws the display tree with an SDL renderer: every piece of art is a textured quad through its
/// full affine transform, composited with premultiplied alpha. A frame's pieces are drawn at its
/// end, after the art it lacks has been rasterized side by side. Draws into the renderer's current
/// target: the window, or an offscreen texture (see design_shot.hpp).
///
/// Nothing is drawn beside the design area: the bars left and right of it stay black.
///
/// What cannot be seen costs nothing: art wholly transparent or off the target is neither
/// rasterized nor drawn, and opaque art at full alpha is drawn without blending. Art drawn texel
/// for pixel (see texel_grid.hpp) is sampled nearest on whole pixels, all else linearly.
class SdlRenderer final : public Renderer {
 public:
  /// The texture memory the art drawn keeps to, whatever the target's size: a scene's art is kept
  /// whatever it takes, and what was drawn before it as far as this goes (see
  /// ArtCache::set_budget).
  static constexpr std::size_t kArtBytes = std::size_t{16} << 20;

  /// `sdl` is not owned and must outlive this; art paths are relative to `art_root` (content/art).
  SdlRenderer(SDL_Renderer* sdl, std::filesystem::path art_root);

  void begin_frame(Align align) override;
  /// How many design units each frame shows from the anchored edge: the device's whole screen,
  /// so that a target wider than the device still shows the band its layout uses.
  void show_height(double design_units) { shown_height_ = design_units; }
  void draw_art(const std::string& art, const Rect& box, const Affine& m, double alpha) override;
  void end_frame() override;

  /// Takes art rasterized ahead at `scale` (see ArtCache::adopt).
  void adopt(const std::string& art, const Rect& box, double scale, PreparedArt& prepared,
             bool ahead = false) {
    cache_.adopt(art, box, scale, prepared, ahead);
  }
  /// Runs `read` once, after the next frame drawn in the window and before it is shown: what the
  /// window shows can be read back then.
  void before_next_present(std::function<void()> read) { before_present_ = std::move(read); }
  /// Art a frame waits for rather than rasterizing it again; may be null.
  void set_under_way(ArtUnderWay* under_way) { under_way_ = under_way; }
  ArtCache& cache() { return cache_; }
  /// Forgets the art the last frame did not draw (a low-memory notice).
  void forget_art_not_on_show() { cache_.keep_only_on_show(); }
  /// Forgets every texture, after the renderer has lost them (SDL_RENDER_DEVICE_RESET).
  void forget_art() { cache_.clear(); }
  /// The pieces of art drawn so far, over every frame.
  std::uint64_t pieces_drawn() const { return pieces_drawn_; }
  /// Pixels per design unit of the last frame, the scale art is rasterized at; 0 before one.
  double scale() const { return scale_; }
  SDL_Renderer* sdl() const { return sdl_; }

 private:
  // Clears the target before the frame's first drawing, unless that drawing covers all of it.
  void clear_unless(bool covered);
  void set_sampling(ArtCache::Art& art, SDL_ScaleMode mode);
  // A piece of art the frame draws, kept until its end so that what is missing is made at once.
  struct Queued {
    std::string art;
    Rect box;
    Affine to_pixels;
    Uint8 level;
  };
  void draw_queued(const Queued& piece);

  SDL_Renderer* sdl_;
  ArtCache cache_;
  ArtUnderWay* under_way_ = nullptr;
  Affine design_to_pixels_;
  SDL_Rect design_area_{};  // the columns of the target the design area spans
  double scale_ = 0;        // pixels per design unit, the scale art is rasterized at
  double shown_height_ = kDesignHeight;
  int width_ = 0, height_ = 0;  // the target's pixels
  bool cleared_ = false;        // whether this frame has cleared, or needed not
  std::uint64_t pieces_drawn_ = 0;
  std::vector<Queued> queued_;  // this frame's art, in drawing order
  std::vector<ArtCache::Wanted> wanted_;
  TextureGeometry geometry_;
  std::function<void()> before_present_;  // reused by every piece
};

}  // namespace selvora::sdl
