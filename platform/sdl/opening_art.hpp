#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/art_cache.hpp"
#include "runtime/library.hpp"

namespace selvora::sdl {

/// A piece of art rasterized ahead: the first frame's while the window opens, the backdrops' while
/// the first scenes play.
struct OpeningPiece {
  std::string path;
  Rect box;
  std::future<PreparedArt> raster;
};

/// Starts rasterizing, each on a thread of its own, the art that at least a third of the main
/// timeline's scenes place (their backdrops), at `scale`: rasterized ahead while the first scenes
/// play, the first frame of every scene finds it ready.
std::vector<OpeningPiece> rasterize_shared(const Library& library,
                                           const std::filesystem::path& art_root, double scale);

/// Starts rasterizing, each on a thread of its own, the art that the main timeline's first frame
/// places (its children's first frames, all the way down) at `scale` pixels per unit.
std::vector<OpeningPiece> rasterize_opening(const Library& library,
                                            const std::filesystem::path& art_root, double scale);

}  // namespace selvora::sdl
