#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include "runtime/geometry.hpp"

namespace selvora::sdl {

struct TextureFree {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;

/// SVG art as textures, each rasterized once per display scale. Textures hold premultiplied
/// alpha where the renderer can blend it; otherwise (SDL's software renderer) straight alpha.
class ArtCache {
 public:
  /// Art paths are relative to `art_root` (content/art); `sdl` must outlive the cache. Art not
  /// drawn in the last `forget_after` frames is forgotten (see start_frame).
  ArtCache(SDL_Renderer* sdl, std::filesystem::path art_root, int forget_after = 750);

  struct Art {
    SDL_Texture* texture = nullptr;  // null when the art cannot be drawn
    bool premultiplied = true;
  };
  /// The art `path` whose own box is `box`, at `scale` pixels per unit. Art that cannot be read
  /// is said once in the log and then drawn as nothing.
  Art get(const std::string& path, const Rect& box, double scale);
  /// Forgets the art of every scale but `scale`.
  void keep_only(double scale);
  /// Forgets all art (the renderer lost its textures: it is made again as it is drawn).
  void clear() { entries_.clear(); }
  /// Counts a frame drawn, and now and then forgets the art that has not been drawn for a while:
  /// the art of the scenes left behind does not pile up over a long session.
  void start_frame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::pair<std::string, long long>;
  struct Entry {
    TexturePtr texture;
    bool premultiplied;
    std::uint64_t drawn_in = 0;  // the last frame that drew it
  };
  Entry make(const std::string& path, const Rect& box, double scale);
  static long long scale_key(double scale);

  SDL_Renderer* sdl_;
  std::filesystem::path art_root_;
  SDL_BlendMode premultiplied_blend_;
  int max_texture_width_ = 0, max_texture_height_ = 0;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
  int forget_after_;
  std::unordered_set<std::string> failed_;
};

}  // namespace selvora::sdl
