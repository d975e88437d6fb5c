#pragma once

#include <string>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/geometry.hpp"
#include "runtime/library.hpp"

namespace selvora::sdl {

/// A piece of art the display may show: its path and its own box.
struct ArtPiece {
  std::string path;
  Rect box;
};
using ArtPieces = std::vector<ArtPiece>;

/// The art `symbol` shows on its frame `frame`: its own, and its children's placed there, each on
/// its first frame, all the way down.
ArtPieces art_on_frame(const Library& library, const Symbol& symbol, int frame);

/// The art the display tree under `main` may show over its next `frames` frames, read from the
/// library's placements: every clip on show as if it played on (a clip stopped now may be played
/// by a script), the children placed on those frames as they come, and the main timeline within
/// its current scene (at a scene's end a script moves it on). Clips hidden now are left out.
ArtPieces art_coming(const Clip& main, int frames);

/// The art the main timeline `main` shows over `frames` frames when play moves to its frame
/// `frame`: the children placed on the few frames that set the scene up, each made afresh and
/// playing from its first frame (a clip a script moves elsewhere, such as one picking the frame
/// of the device's language, is met where it lands, when it is drawn).
ArtPieces art_on_entering(const Library& library, const Symbol& main, int frame, int frames);

/// Where the main timeline stands after a move to `place` (a scene's name: its first frame; or
/// one of its labels), or 0 when it names neither.
int frame_of_place(const Symbol& main, const std::string& place);

/// The art wanted ahead while `main` plays: what its scene shows over the next `frames` frames,
/// then what each of `places` (see frame_of_place) shows over its first `frames` frames, in that
/// order, each piece once.
ArtPieces art_wanted_ahead(const Clip& main, const std::vector<std::string>& places, int frames);

}  // namespace selvora::sdl
