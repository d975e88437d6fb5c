#include "platform/sdl/opening_art.hpp"

#include <algorithm>

namespace selvora::sdl {

namespace {

void collect(const Library& library, const Symbol& symbol, int frame,
             std::vector<OpeningPiece>& pieces) {
  const auto held = [&symbol](const OpeningPiece& p) { return p.path == symbol.art; };
  if (!symbol.art.empty() && std::none_of(pieces.begin(), pieces.end(), held))
    pieces.push_back({symbol.art, symbol.art_box, {}});
  for (const Placement& p : symbol.children) {
    if (p.from > frame || p.to < frame) continue;
    if (const Symbol* child = library.symbol(p.symbol)) collect(library, *child, 1, pieces);
  }
}

void start_rasterizing(std::vector<OpeningPiece>& pieces, const std::filesystem::path& art_root,
                       double scale) {
  for (OpeningPiece& p : pieces) {
    p.raster = std::async(std::launch::async, [art_root, path = p.path, box = p.box, scale] {
      return prepare_art(art_root, path, box, scale);
    });
  }
}

}  // namespace

std::vector<OpeningPiece> rasterize_opening(const Library& library,
                                            const std::filesystem::path& art_root, double scale) {
  std::vector<OpeningPiece> pieces;
  if (const Symbol* main = library.symbol("main")) collect(library, *main, 1, pieces);
  start_rasterizing(pieces, art_root, scale);
  return pieces;
}

}  // namespace selvora::sdl
