#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/sdl/art_cache.hpp"
#include "runtime/library.hpp"

namespace selvora::sdl {

/// A piece of the first frame's art, rasterized while the window opens.
struct OpeningPiece {
  std::string path;
  Rect box;
  std::future<PreparedArt> raster;
};

/// Starts rasterizing, each on a thread of its own, the art that the main timeline's first frame
/// places (its children's first frames, all the way down) at `scale` pixels per unit.
std::vector<OpeningPiece> rasterize_opening(const Library& library,
                                            const std::filesystem::path& art_root, double scale);

}  // namespace selvora::sdl
