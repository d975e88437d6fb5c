#pragma once

#include <SDL.h>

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
  /// Art paths are relative to `art_root` (content/art); `sdl` must outlive the cache.
  ArtCache(SDL_Renderer* sdl, std::filesystem::path art_root);

  struct Art {
    SDL_Texture* texture = nullptr;  // null when the art cannot be drawn
    bool premultiplied = true;
  };
  /// The art `path` whose own box is `box`, at `scale` pixels per unit. Art that cannot be read
  /// is said once in the log and then drawn as nothing.
  Art get(const std::string& path, const Rect& box, double scale);
  /// Forgets the art of every scale but `scale`.
  void keep_only(double scale);
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::pair<std::string, long long>;
  struct Entry {
    TexturePtr texture;
    bool premultiplied;
  };
  Entry make(const std::string& path, const Rect& box, double scale);
  static long long scale_key(double scale);

  SDL_Renderer* sdl_;
  std::filesystem::path art_root_;
  SDL_BlendMode premultiplied_blend_;
  int max_texture_width_ = 0, max_texture_height_ = 0;
  std::map<Key, Entry> entries_;
  std::unordered_set<std::string> failed_;
};

}  // namespace selvora::sdl
