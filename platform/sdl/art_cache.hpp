#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/sdl/svg_raster.hpp"
#include "runtime/geometry.hpp"

namespace selvora::sdl {

class RasterPool;

struct TextureFree {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;

/// A piece of art rasterized, on any thread, with what of it is seen: for an ArtCache to take.
struct PreparedArt {
  Raster raster;
  SDL_Rect visible{};    // the texels not transparent; empty when there are none
  bool opaque = false;   // every texel fully opaque
  bool uniform = false;  // every texel the same: one of them draws it all
};
/// Rasterizes the art `path` (relative to `art_root`) whose own box is `box` at `scale`.
PreparedArt prepare_art(const std::filesystem::path& art_root, const std::string& path,
                        const Rect& box, double scale);

/// SVG art as textures, each rasterized once per display scale. Textures hold premultiplied
/// alpha where the renderer can blend it; otherwise (SDL's software renderer) straight alpha.
class ArtCache {
 public:
  /// Art paths are relative to `art_root` (content/art); `sdl` must outlive the cache. Art not
  /// drawn in the last `forget_after` frames is forgotten (see start_frame), and so is art beyond
  /// the budget (see set_budget) that was not drawn in the last `recent` frames.
  ArtCache(SDL_Renderer* sdl, std::filesystem::path art_root, int forget_after = 750,
           int recent = 60);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  /// The most threads that make a frame's missing art side by side: one a core, up to this.
  static constexpr int kMostFrameWorkers = 8;

  /// A piece of art at one scale. The texture holds only the part of the raster that is not
  /// transparent, with a texel of transparency around it so that filtering fades out as it would
  /// at the raster's own edge: everything outside `span` is transparent and need not be drawn.
  struct Art {
    TexturePtr texture;  // null when the art is transparent all over
    bool premultiplied = true;
    // How it blends: premultiplied, or straight alpha where the renderer cannot.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool opaque = false;  // every texel fully opaque: at full alpha nothing shows through
    Rect span;            // what the texture covers, in the units of the art's box
    int width = 0;        // its texels across
    int height = 0;       // and down
    SDL_ScaleMode sampling = SDL_ScaleModeLinear;  // as last set on the texture
    std::uint64_t drawn_in = 0;                    // the last frame that drew it
    bool ahead = false;  // rasterized ahead and not drawn yet: kept until it is
  };
  /// The art `path` whose own box is `box`, at `scale` pixels per unit; nullptr when it cannot be
  /// drawn. Art that cannot be read is said once in the log and then drawn as nothing.
  Art* get(std::string_view path, const Rect& box, double scale);
  /// A piece of art a frame is about to draw: its path and its own box.
  struct Wanted {
    std::string_view path;
    Rect box;
  };
  /// Makes every piece of `wanted` not yet held at `scale`, rasterizing them side by side on
  /// lasting threads, one a core: a scene's first frame waits for its largest piece, not for all
  /// of them in turn. The pieces held count as drawn in this frame, and room is made in the budget
  /// for the rest before any of it is rasterized.
  void prepare(std::span<const Wanted> wanted, double scale);
  /// Takes `prepared`, the art `path` with the box `box` rasterized at `scale`, unless the cache
  /// holds it already, and gives its raster back: once its texture is made the raster is not
  /// needed. Art taken `ahead` of its first drawing is kept until it is drawn, whatever the budget.
  void adopt(const std::string& path, const Rect& box, double scale, PreparedArt& prepared,
             bool ahead = false);
  /// The texture memory the art drawn keeps to: when new art takes it beyond, the art drawn longest
  /// ago is forgotten first, as long as it was not drawn in the last `recent` frames (the art of
  /// the scene on show is kept whatever it takes). Art held ahead and not drawn yet stands beside
  /// it: it neither counts nor makes room. 0: no budget.
  void set_budget(std::size_t bytes) { budget_ = bytes; }
  std::size_t budget() const { return budget_; }
  /// The texture memory held, in bytes.
  std::size_t held_bytes() const;
  /// The art `path` held at `scale`, or nullptr; nothing is drawn or aged by looking.
  const Art* find(std::string_view path, double scale) const;
  /// Whether the art `path` could not be made: it is drawn as nothing.
  bool failed(std::string_view path) const { return failed_.contains(path); }
  /// Art `path` at `scale` taken ahead and not drawn since is no longer kept whatever the
  /// budget: from now on it ages as art drawn now.
  void release_ahead(std::string_view path, double scale);
  /// Forgets the art of every scale but `scale`.
  void keep_only(double scale);
  /// Forgets all art but what the last frame drew (the system is short of memory).
  void keep_only_on_show();
  /// Forgets all art (the renderer lost its textures: it is made again as it is drawn).
  void clear() { entries_.clear(); }
  /// Counts a frame drawn, and now and then forgets the art that has not been drawn for a while:
  /// the art of the scenes left behind does not pile up over a long session.
  void start_frame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::string path;
    long long scale;
  };
  // Looks keys up by a view of the path: drawing a frame copies no path.
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::string_view(a.path) != std::string_view(b.path)
                 ? std::string_view(a.path) < std::string_view(b.path)
                 : a.scale < b.scale;
    }
  };
  struct KeyView {
    std::string_view path;
    long long scale;
  };
  PreparedArt rasterize(const std::string& path, const Rect& box, double scale) const;
  // Turns a raster into the texture of `art`, on the renderer's thread; art taken `ahead` takes
  // no room from the budget.
  bool install(const std::string& path, const Rect& box, PreparedArt& prepared, bool ahead,
               Art& art);
  // Forgets art until `incoming` bytes more fit in the budget, or no more may go.
  void keep_to_budget(std::size_t incoming);
  static long long scale_key(double scale);

  SDL_Renderer* sdl_;
  std::filesystem::path art_root_;
  SDL_BlendMode premultiplied_blend_;
  bool premultiplied_ = true;  // whether the renderer blends premultiplied colour
  int max_texture_width_ = 0, max_texture_height_ = 0;
  std::map<Key, Art, KeyOrder> entries_;
  std::uint64_t frame_ = 0;
  int forget_after_;
  int recent_;
  std::size_t budget_ = 0;
  std::set<std::string, std::less<>> failed_;
  std::unique_ptr<RasterPool> workers_;  // started at the first frame that needs them
};

}  // namespace selvora::sdl
