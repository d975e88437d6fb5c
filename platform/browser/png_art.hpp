#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

namespace selvora::browser {

/// The book's art as the browser build has it: rasterized ahead by the desktop's code at one
/// scale (tools/art_raster), one PNG for each SVG, decoded into a texture when first drawn. The
/// page loads the art of the book's first seconds before it starts and the rest after its first
/// picture: a frame that draws art not yet arrived is waiting for it.
class PngArt {
 public:
  /// `folder` holds the PNGs under the SVGs' content paths; `sdl` must outlive this.
  PngArt(SDL_Renderer* sdl, std::string folder) : sdl_(sdl), folder_(std::move(folder)) {}

  /// The texture of the SVG `art` (a content path), or null when its PNG has not arrived yet
  /// (see waiting()) or cannot be read (said once in the log).
  SDL_Texture* texture(const std::string& art);
  /// Starts a frame: nothing is waited for yet.
  void start_frame() { waiting_ = false; }
  /// Whether this frame has asked for art still on its way.
  bool waiting() const { return waiting_; }

 private:
  struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureFree>;
  std::string png_of(const std::string& art) const;
  Texture load(const std::string& file) const;

  SDL_Renderer* sdl_;
  std::string folder_;
  std::map<std::string, Texture> textures_;  // null where the PNG could not be read
  bool waiting_ = false;
};

}  // namespace selvora::browser
