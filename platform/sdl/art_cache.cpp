#include "platform/sdl/art_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "platform/sdl/device_log.hpp"
#include "platform/sdl/raster_pool.hpp"
#include "platform/sdl/svg_raster.hpp"

namespace selvora::sdl {

namespace {

// Cairo's pixel-size limit, for renderers that state none of their own.
constexpr int kLargestSurface = 32767;

std::uint32_t* row_of(cairo_surface_t* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                          static_cast<std::ptrdiff_t>(y) *
                                              cairo_image_surface_get_stride(surface));
}

// For renderers that cannot blend premultiplied colour: back to straight alpha.
void unpremultiply(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = row_of(surface, y);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      if (a == 0 || a == 255) continue;
      const auto straight = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
      row[x] = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
               straight(p & 0xff);
    }
  }
  cairo_surface_mark_dirty(surface);
}

std::size_t texture_bytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The most texture memory the art of `box` can take at `scale`: its whole raster's.
std::size_t raster_bytes(const Rect& box, double scale) {
  return texture_bytes(static_cast<int>(std::ceil(box.w * scale)),
                       static_cast<int>(std::ceil(box.h * scale)));
}

// The texels of a raster that are not transparent: [x0, x1) x [y0, y1), empty when there are none.
struct Texels {
  int x0, y0, x1, y1;
  bool opaque;   // and every one of them fully opaque, filling the raster
  bool uniform;  // every texel of the raster the same as the first
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Texels visible_texels(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  Texels t{width, height, 0, 0, true, true};
  const std::uint32_t corner = *row_of(surface, 0);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = row_of(surface, y);
    if (t.uniform)
      t.uniform = std::all_of(row, row + width, [corner](std::uint32_t p) { return p == corner; });
    int first = 0;
    while (first < width && (row[first] >> 24) == 0) ++first;
    if (first == width) {
      t.opaque = false;
      continue;
    }
    int last = width - 1;
    while ((row[last] >> 24) == 0) --last;
    t.x0 = std::min(t.x0, first);
    t.x1 = std::max(t.x1, last + 1);
    t.y0 = std::min(t.y0, y);
    t.y1 = y + 1;
    if (t.opaque)
      t.opaque = std::all_of(row, row + width, [](std::uint32_t p) { return p >> 24 == 255; });
  }
  return t;
}

}  // namespace

PreparedArt prepare_art(const std::filesystem::path& art_root, const std::string& path,
                        const Rect& box, double scale) {
  PreparedArt prepared{rasterize_svg(art_root / path, box, scale), {}, false, false};
  if (prepared.raster.surface) {
    const Texels seen = visible_texels(prepared.raster.surface.get());
    prepared.visible = {seen.x0, seen.y0, seen.x1 - seen.x0, seen.y1 - seen.y0};
    prepared.opaque = seen.opaque;
    prepared.uniform = seen.uniform && !seen.empty();
  }
  return prepared;
}

ArtCache::ArtCache(SDL_Renderer* sdl, std::filesystem::path art_root, int forget_after, int recent)
    : sdl_(sdl),
      art_root_(std::move(art_root)),
      premultiplied_blend_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      forget_after_(forget_after),
      recent_(recent) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdl_, &info) == 0) {
    max_texture_width_ = info.max_texture_width;
    max_texture_height_ = info.max_texture_height;
  }
  // Whether the renderer blends premultiplied colour, asked of a texture once.
  const TexturePtr probe(
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  premultiplied_ = probe && SDL_SetTextureBlendMode(probe.get(), premultiplied_blend_) == 0;
}

ArtCache::~ArtCache() = default;

long long ArtCache::scale_key(double scale) {
  return std::llround(scale * 4096);
}

ArtCache::Art* ArtCache::get(std::string_view path, const Rect& box, double scale) {
  if (failed_.contains(path)) return nullptr;
  const KeyView key{path, scale_key(scale)};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Art art;
    const std::string name(path);
    PreparedArt prepared = rasterize(name, box, scale);
    if (!install(name, box, prepared, false, art)) return nullptr;
    it = entries_.emplace(Key{name, key.scale}, std::move(art)).first;
  }
  it->second.drawn_in = frame_;
  it->second.ahead = false;
  return &it->second;
}

PreparedArt ArtCache::rasterize(const std::string& path, const Rect& box, double scale) const {
  // Art larger than the renderer's largest texture is rasterized coarser rather than not at all.
  const int max_w = max_texture_width_ > 0 ? max_texture_width_ : kLargestSurface;
  const int max_h = max_texture_height_ > 0 ? max_texture_height_ : kLargestSurface;
  if (!box.empty()) scale = std::min({scale, max_w / box.w, max_h / box.h});
  return prepare_art(art_root_, path, box, scale);
}

bool ArtCache::install(const std::string& path, const Rect& box, PreparedArt& prepared, bool ahead,
                       Art& art) {
  const auto fail = [&](const std::string& why) {
    log_warning("art " + path + ": " + why + "; not drawn");
    failed_.insert(path);
    return false;
  };
  if (!prepared.raster.surface) return fail(prepared.raster.error);
  // Whatever comes of it, the raster is given back once its texels are in the texture.
  const CairoSurface raster = std::move(prepared.raster.surface);
  if (prepared.visible.w <= 0 || prepared.visible.h <= 0) return true;  // nothing, ever: no texture
  cairo_surface_t* pixels = raster.get();
  const int width = cairo_image_surface_get_width(pixels);
  const int height = cairo_image_surface_get_height(pixels);
  const SDL_Rect& seen = prepared.visible;
  // A texel of transparency around what is seen, where the raster has it; art of one colour all
  // over is one texel stretched over its box, which samples to that colour everywhere.
  int x0 = std::max(0, seen.x - 1), y0 = std::max(0, seen.y - 1);
  int x1 = std::min(width, seen.x + seen.w + 1), y1 = std::min(height, seen.y + seen.h + 1);
  int texels_x = x1 - x0, texels_y = y1 - y0;
  if (prepared.uniform) texels_x = texels_y = 1;
  // Room for it first, so that what goes makes room for it rather than standing beside it; art
  // held ahead stands beside the budget until it is drawn.
  keep_to_budget(ahead ? 0 : texture_bytes(texels_x, texels_y));
  if (!premultiplied_) unpremultiply(pixels);
  // Cairo's ARGB32 and SDL's ARGB8888 are the same native-endian 32-bit words.
  TexturePtr texture(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       texels_x, texels_y));
  if (!texture) return fail(std::string("no texture: ") + SDL_GetError());
  const SDL_BlendMode blend = premultiplied_ ? premultiplied_blend_ : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture.get(), blend);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  if (SDL_UpdateTexture(texture.get(), nullptr, row_of(pixels, y0) + x0,
                        cairo_image_surface_get_stride(pixels)) != 0) {
    return fail(std::string("cannot fill its texture: ") + SDL_GetError());
  }
  // The raster stretches the box to whole texels on both axes.
  const double unit_x = box.w / width, unit_y = box.h / height;
  art.texture = std::move(texture);
  art.premultiplied = premultiplied_;
  art.blend = blend;
  art.opaque = prepared.opaque;
  art.span = {box.x + x0 * unit_x, box.y + y0 * unit_y, (x1 - x0) * unit_x, (y1 - y0) * unit_y};
  art.width = texels_x;
  art.height = texels_y;
  art.sampling = SDL_ScaleModeLinear;
  return true;
}

void ArtCache::adopt(const std::string& path, const Rect& box, double scale, PreparedArt& prepared,
                     bool ahead) {
  const long long key = scale_key(scale);
  if (failed_.contains(path) || entries_.contains(KeyView{path, key})) return;
  Art art;
  if (!install(path, box, prepared, ahead, art)) return;
  art.drawn_in = frame_;
  art.ahead = ahead;
  entries_.emplace(Key{path, key}, std::move(art));
}

void ArtCache::prepare(std::span<const Wanted> wanted, double scale) {
  const long long key = scale_key(scale);
  std::vector<const Wanted*> missing;
  std::size_t incoming = 0;
  for (const Wanted& w : wanted) {
    if (failed_.contains(w.path)) continue;
    if (const auto held = entries_.find(KeyView{w.path, key}); held != entries_.end()) {
      held->second.drawn_in = frame_;  // on show in this frame: not what makes room
      continue;
    }
    const auto same = [&w](const Wanted* m) { return m->path == w.path; };
    if (std::any_of(missing.begin(), missing.end(), same)) continue;
    missing.push_back(&w);
    incoming += raster_bytes(w.box, scale);
  }
  // Room for all of it before any is made: the art that goes is given back before the rasters
  // that replace it are made, rather than after.
  keep_to_budget(incoming);
  if (missing.size() < 2) return;  // one piece is drawn as fast where it is drawn
  if (!workers_) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    workers_ = std::make_unique<RasterPool>(std::clamp(cores, 2, kMostFrameWorkers));
  }
  std::vector<std::future<PreparedArt>> rasters;
  for (const Wanted* w : missing) {
    rasters.push_back(workers_->rasterize(0, std::string(w->path), [this, w, scale] {
      return rasterize(std::string(w->path), w->box, scale);
    }));
  }
  for (std::size_t i = 0; i < missing.size(); ++i) {
    PreparedArt prepared = rasters[i].get();
    adopt(std::string(missing[i]->path), missing[i]->box, scale, prepared);
  }
}

std::size_t ArtCache::held_bytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, art] : entries_) bytes += texture_bytes(art.width, art.height);
  return bytes;
}

const ArtCache::Art* ArtCache::find(std::string_view path, double scale) const {
  const auto it = entries_.find(KeyView{path, scale_key(scale)});
  return it == entries_.end() ? nullptr : &it->second;
}

void ArtCache::release_ahead(std::string_view path, double scale) {
  const auto it = entries_.find(KeyView{path, scale_key(scale)});
  if (it == entries_.end() || !it->second.ahead) return;
  it->second.ahead = false;
  it->second.drawn_in = frame_;
}

void ArtCache::keep_to_budget(std::size_t incoming) {
  if (budget_ == 0) return;
  std::size_t held = incoming;
  for (const auto& [key, art] : entries_)
    if (!art.ahead) held += texture_bytes(art.width, art.height);
  while (held > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.ahead) continue;
      if (it->second.drawn_in + static_cast<std::uint64_t>(recent_) >= frame_) continue;
      if (oldest == entries_.end() || it->second.drawn_in < oldest->second.drawn_in) oldest = it;
    }
    if (oldest == entries_.end()) return;  // all of it is on show, or was a moment ago
    held -= texture_bytes(oldest->second.width, oldest->second.height);
    entries_.erase(oldest);
  }
}

void ArtCache::start_frame() {
  ++frame_;
  // A sweep now and then is enough: what it keeps a little longer costs nothing but memory.
  const std::uint64_t every = std::max(1, forget_after_ / 8);
  if (frame_ % every != 0 || frame_ <= static_cast<std::uint64_t>(forget_after_)) return;
  const std::uint64_t oldest = frame_ - static_cast<std::uint64_t>(forget_after_);
  std::erase_if(entries_, [oldest](const auto& entry) {
    return !entry.second.ahead && entry.second.drawn_in < oldest;
  });
}

void ArtCache::keep_only_on_show() {
  const std::uint64_t shown = frame_;
  std::erase_if(entries_, [shown](const auto& entry) { return entry.second.drawn_in < shown; });
}

void ArtCache::keep_only(double scale) {
  const long long keep = scale_key(scale);
  std::erase_if(entries_, [keep](const auto& entry) { return entry.first.scale != keep; });
}

}  // namespace selvora::sdl
