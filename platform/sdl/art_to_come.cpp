#include "platform/sdl/art_to_come.hpp"

#include <algorithm>

#include "runtime/stage.hpp"

namespace selvora::sdl {

namespace {

// Deeper than any content nests: a symbol placed inside itself stops here.
constexpr int kDeepest = 32;
// Entered, the main timeline plays the few frames that set a scene up and stops on its resting
// frame (a story scene's on its frame 2): its later frames are roads a script moves to.
constexpr int kSettlingFrames = 8;

// Adds each piece once, in the order first met.
class Collected {
 public:
  explicit Collected(ArtPieces& out) : out_(out) {}
  void add(const Symbol& symbol) {
    if (!symbol.art.empty()) add({symbol.art, symbol.art_box});
  }
  void add(const ArtPiece& piece) {
    const auto same = [&piece](const ArtPiece& p) { return p.path == piece.path; };
    if (std::none_of(out_.begin(), out_.end(), same)) out_.push_back(piece);
  }

 private:
  ArtPieces& out_;
};

void enter_children(const Library& library, const Symbol& symbol, int first, int last, int now,
                    Collected& out, int depth);

void on_frame(const Library& library, const Symbol& symbol, int frame, Collected& out, int depth) {
  if (depth > kDeepest) return;
  out.add(symbol);
  for (const Placement& p : symbol.children)
    if (p.covers(frame))
      if (const Symbol* child = library.symbol(p.symbol))
        on_frame(library, *child, 1, out, depth + 1);
}

// The art `symbol` shows on its frames [first, last], its children made afresh where placed.
void entered(const Library& library, const Symbol& symbol, int first, int last, Collected& out,
             int depth) {
  if (depth > kDeepest) return;
  out.add(symbol);
  enter_children(library, symbol, first, last, 0, out, depth);
}

// A clip of `symbol` made afresh, playing `frames` frames from its first (past its last it wraps:
// all of them, then).
void enter_clip(const Library& library, const Symbol& symbol, int frames, Collected& out,
                int depth) {
  entered(library, symbol, 1, std::min(frames, symbol.frames), out, depth);
}

// The children of `symbol` placed on its frames [first, last], but those standing on frame `now`
// (0: none), made afresh as they come: each plays on to `last`, as its parent may stop on it.
void enter_children(const Library& library, const Symbol& symbol, int first, int last, int now,
                    Collected& out, int depth) {
  for (const Placement& p : symbol.children) {
    const int from = std::max(first, p.from);
    if (from > std::min(last, p.to) || p.covers(now)) continue;
    if (const Symbol* child = library.symbol(p.symbol))
      enter_clip(library, *child, last - from + 1, out, depth + 1);
  }
}

void coming(const Library& library, const Clip& clip, int frames, bool main, Collected& out,
            int depth) {
  if (depth > kDeepest || !clip.visible()) return;
  const Symbol& symbol = clip.symbol();
  out.add(symbol);
  for (const auto& child : clip.children()) coming(library, *child, frames, false, out, depth + 1);
  const int now = clip.current_frame();
  if (main) {
    if (!clip.playing()) return;
    const SceneDef* scene = symbol.scene_at(now);
    const int last = std::min(now + frames - 1, scene ? scene->last : symbol.frames);
    enter_children(library, symbol, now + 1, last, now, out, depth);
    return;
  }
  enter_children(library, symbol, now + 1, std::min(now + frames - 1, symbol.frames), now, out,
                 depth);
  // Past its last frame a playing clip starts again from its first.
  const int wrapped = now + frames - 1 - symbol.frames;
  if (wrapped > 0) enter_children(library, symbol, 1, std::min(wrapped, now - 1), now, out, depth);
}

}  // namespace

ArtPieces art_on_frame(const Library& library, const Symbol& symbol, int frame) {
  ArtPieces pieces;
  Collected out(pieces);
  on_frame(library, symbol, frame, out, 0);
  return pieces;
}

ArtPieces art_coming(const Clip& main, int frames) {
  ArtPieces pieces;
  Collected out(pieces);
  coming(main.stage().library(), main, frames, true, out, 0);
  return pieces;
}

ArtPieces art_on_entering(const Library& library, const Symbol& main, int frame, int frames) {
  ArtPieces pieces;
  Collected out(pieces);
  const SceneDef* scene = main.scene_at(frame);
  const int settled = std::min(frame + kSettlingFrames - 1, scene ? scene->last : main.frames);
  out.add(main);
  for (const Placement& p : main.children) {
    const int from = std::max(frame, p.from);
    if (from > std::min(settled, p.to)) continue;
    if (const Symbol* child = library.symbol(p.symbol))
      enter_clip(library, *child, frame + frames - from, out, 1);
  }
  return pieces;
}

int frame_of_place(const Symbol& main, const std::string& place) {
  if (const SceneDef* scene = main.scene_named(place)) return scene->first;
  for (const Label& label : main.labels)
    if (label.name == place) return label.frame;
  return 0;
}

ArtPieces art_wanted_ahead(const Clip& main, const std::vector<std::string>& places, int frames) {
  ArtPieces wanted = art_coming(main, frames);
  Collected out(wanted);
  const auto add = [&out](const ArtPieces& more) {
    for (const ArtPiece& piece : more) out.add(piece);
  };
  const Symbol& symbol = main.symbol();
  const Library& library = main.stage().library();
  for (const std::string& place : places)
    if (const int frame = frame_of_place(symbol, place))
      add(art_on_entering(library, symbol, frame, frames));
  // The next scene on the main timeline: where a walk through the book in its order goes.
  const SceneDef* scene = symbol.scene_at(main.current_frame());
  if (scene && scene->last < symbol.frames)
    add(art_on_entering(library, symbol, scene->last + 1, frames));
  return wanted;
}

}  // namespace selvora::sdl
