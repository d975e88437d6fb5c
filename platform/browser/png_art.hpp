#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

namespace selvora::browser {

/// The book's art as the browser build has it: rasterized ahead by the desktop's code at one
/// scale (tools/art_raster), one PNG for each SVG, decoded into a texture when first drawn.
class PngArt {
 public:
  /// `folder` holds the PNGs under the SVGs' content paths; `sdl` must outlive this.
  PngArt(SDL_Renderer* sdl, std::string folder) : sdl_(sdl), folder_(std::move(folder)) {}

  /// The texture of the SVG `art` (a content path), or null when its PNG cannot be read (said
  /// once in the log).
  SDL_Texture* texture(const std::string& art);

 private:
  struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureFree>;
  Texture load(const std::string& art) const;

  SDL_Renderer* sdl_;
  std::string folder_;
  std::map<std::string, Texture> textures_;  // null where the PNG could not be read
};

}  // namespace selvora::browser
