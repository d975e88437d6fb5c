/*
 * Flattens the clip tree into a list of art items and hands it to a renderer between begin_frame
 * and end_frame. draw compares the new list with the stored one to decide whether to draw, while
 * draw_on leaves that stored list alone.
 */
#include "runtime/draw_list.hpp"

#include "runtime/clip.hpp"

namespace selvora {

// Compares the symbol by address and the numbers exactly, so the smallest movement counts as a
// change.
bool DrawList::Item::operator==(const Item& o) const {
  return symbol == o.symbol && alpha == o.alpha && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c &&
         m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty;
}

void DrawList::collect(const Clip& clip, const Affine& parent, double alpha,
                       std::vector<Item>& out) {
  // A hidden clip takes its whole subtree with it.
  if (!clip.visible()) return;
  const Affine m = parent * clip.to_parent();
  const double a = alpha * clip.alpha();
  // The clip's own art goes in before its children, which therefore lie on top of it.
  if (!clip.symbol().art.empty()) out.push_back({&clip.symbol(), m, a});
  for (const auto& k : clip.children()) collect(*k, m, a, out);
}

std::vector<DrawList::Item> DrawList::items(const Clip& main) {
  std::vector<Item> out;
  collect(main, Affine{}, 1, out);
  return out;
}

void DrawList::draw_items(Renderer& r, Align align, const std::vector<Item>& items) {
  r.begin_frame(align);
  for (const auto& i : items) r.draw_art(i.symbol->art, i.symbol->art_box, i.m, i.alpha);
  r.end_frame();
}

void DrawList::draw(const Clip& main, Renderer& renderer, Align align, bool force) {
  std::vector<Item> now = items(main);
  if (!force && now == last_drawn_) return;
  draw_items(renderer, align, now);
  last_drawn_ = std::move(now);
  ++frames_drawn_;
}

void DrawList::draw_on(const Clip& main, Renderer& renderer, Align align) {
  draw_items(renderer, align, items(main));
}

}  // namespace selvora
