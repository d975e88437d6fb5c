/*
 * Turns an art path into a texture, decoding its PNG on the first request and keeping the result,
 * null included, in a map. A file that is absent while the page still has art to deliver gets no
 * map entry.
 */
#include "platform/browser/png_art.hpp"

#include <emscripten.h>

#include <filesystem>

#include "platform/sdl/device_log.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace selvora::browser {

namespace {

EM_JS(int, later_art_coming, (), { return Module.selvoraLaterArtComing ? 1 : 0; });

}  // namespace

SDL_Texture* PngArt::texture(const std::string& art) {
  auto it = textures_.find(art);
  if (it == textures_.end()) {
    const std::string file = png_of(art);
    // Leaving the map untouched lets a later frame look again; storing null here would hide the
    // art for good, as it does for a PNG that cannot be read.
    if (!std::filesystem::exists(file) && later_art_coming()) {
      waiting_ = true;
      return nullptr;
    }
    it = textures_.emplace(art, load(file)).first;
  }
  return it->second.get();
}

std::string PngArt::png_of(const std::string& art) const {
  return (std::filesystem::path(folder_) / art).replace_extension(".png").string();
}

PngArt::Texture PngArt::load(const std::string& file) const {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    sdl::log_warning("art: cannot read " + file + " (" + stbi_failure_reason() + ")");
    return nullptr;
  }
  Texture texture(
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (texture) {
    // Four channels were asked for whatever the file holds, so a row is width * 4 bytes.
    SDL_UpdateTexture(texture.get(), nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  } else {
    sdl::log_warning("art: no texture for " + file + " (" + SDL_GetError() + ")");
  }
  stbi_image_free(pixels);
  return texture;
}

}  // namespace selvora::browser
