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

// The art a clip of `symbol` can show on any of its frames, with its own box.
using ArtSet = std::map<std::string, Rect>;
const ArtSet& art_of(const Library& library, const Symbol& symbol,
                     std::map<const Symbol*, ArtSet>& known) {
  if (auto it = known.find(&symbol); it != known.end()) return it->second;
  ArtSet art;
  if (!symbol.art.empty()) art.emplace(symbol.art, symbol.art_box);
  known.emplace(&symbol, ArtSet{});  // a symbol placed inside itself adds nothing more
  for (const Placement& p : symbol.children)
    if (const Symbol* child = library.symbol(p.symbol))
      for (const auto& piece : art_of(library, *child, known)) art.insert(piece);
  return known[&symbol] = std::move(art);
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

std::vector<OpeningPiece> rasterize_shared(const Library& library,
                                           const std::filesystem::path& art_root, double scale) {
  std::vector<OpeningPiece> pieces;
  const Symbol* main = library.symbol("main");
  if (!main || main->scenes.empty()) return pieces;
  std::map<const Symbol*, ArtSet> known;
  std::map<std::string, std::set<std::string>> scenes_of;  // art path: the scenes placing it
  ArtSet boxes;
  for (const SceneDef& scene : main->scenes) {
    for (const Placement& p : main->children) {
      if (p.to < scene.first || p.from > scene.last) continue;
      const Symbol* child = library.symbol(p.symbol);
      if (!child) continue;
      for (const auto& [path, box] : art_of(library, *child, known)) {
        scenes_of[path].insert(scene.name);
        boxes.emplace(path, box);
      }
    }
  }
  const std::size_t shared_by = std::max<std::size_t>(2, main->scenes.size() / 3);
  for (const auto& [path, scenes] : scenes_of)
    if (scenes.size() >= shared_by) pieces.push_back({path, boxes[path], {}});
  start_rasterizing(pieces, art_root, scale);
  return pieces;
}

std::vector<OpeningPiece> rasterize_opening(const Library& library,
                                            const std::filesystem::path& art_root, double scale) {
  std::vector<OpeningPiece> pieces;
  if (const Symbol* main = library.symbol("main")) collect(library, *main, 1, pieces);
  start_rasterizing(pieces, art_root, scale);
  return pieces;
}

}  // namespace selvora::sdl
