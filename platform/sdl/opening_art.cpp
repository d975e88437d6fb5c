/*
 * Starts one task for each piece of the first frame's art and returns the futures without waiting
 * for them.
 */
#include "platform/sdl/opening_art.hpp"

#include "platform/sdl/art_to_come.hpp"

namespace selvora::sdl {

std::vector<OpeningPiece> rasterize_opening(const Library& library,
                                            const std::filesystem::path& art_root, double scale) {
  std::vector<OpeningPiece> pieces;
  const Symbol* main = library.symbol("main");
  if (!main) return pieces;
  for (const ArtPiece& piece : art_on_frame(library, *main, 1)) {
    pieces.push_back({piece.path, piece.box, {}});
    // Captured by copy, since the task can outlive this loop and the list it walks.
    pieces.back().raster = std::async(std::launch::async, [art_root, piece, scale] {
      return prepare_art(art_root, piece.path, piece.box, scale);
    });
  }
  return pieces;
}

}  // namespace selvora::sdl
