#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/renderer.hpp"

namespace selvora {

class Clip;
struct Symbol;

/// What a frame draws: the art of every visible clip under the main timeline, back to front,
/// each with its transform to design units and its alpha. A frame is drawn only when its list
/// differs from the last one drawn, so nothing is drawn while nothing moves.
class DrawList {
 public:
  /// Draws the tree under `main` on `renderer`, unless it is what was drawn last (`force`: anyway).
  void draw(const Clip& main, Renderer& renderer, Align align, bool force);
  /// Draws it on another renderer (a shot); what was drawn last stays as it was.
  static void draw_on(const Clip& main, Renderer& renderer, Align align);
  /// Frames drawn so far.
  uint64_t frames_drawn() const { return frames_drawn_; }

 private:
  struct Item {
    const Symbol* symbol;
    Affine m;
    double alpha;
    bool operator==(const Item& o) const;
  };
  static std::vector<Item> items(const Clip& main);
  static void collect(const Clip& clip, const Affine& parent, double alpha, std::vector<Item>& out);
  static void draw_items(Renderer& r, Align align, const std::vector<Item>& items);

  std::vector<Item> last_drawn_;
  uint64_t frames_drawn_ = 0;
};

}  // namespace selvora
