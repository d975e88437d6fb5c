/*
 * Turns a placement's sparse keys into a full transform for any frame, and looks up scenes and
 * labels by frame or name. Placement::resolve() has to run after the last change to the keys,
 * because at() reads the resolved transforms index for index beside them.
 */
#include "runtime/symbol.hpp"

#include <algorithm>

namespace selvora {

namespace {

double eased(Ease ease, double t) {
  switch (ease) {
    case Ease::in:
      return t * t;
    case Ease::out:
      return t * (2 - t);
    case Ease::inout:
      // The two halves meet at t = 0.5, where both give 0.5.
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::linear:
      break;
  }
  return t;
}

// The key's properties laid over `t`.
void apply(const Key& key, Transform& t) {
  if (key.x) t.x = *key.x;
  if (key.y) t.y = *key.y;
  if (key.rotation) t.rotation = *key.rotation;
  if (key.scale_x) t.scale_x = *key.scale_x;
  if (key.scale_y) t.scale_y = *key.scale_y;
  if (key.alpha) t.alpha = *key.alpha;
  if (key.visible) t.visible = *key.visible;
}

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace

void Placement::resolve() {
  resolved_.clear();
  Transform t;
  for (const Key& k : keys) {
    apply(k, t);
    resolved_.push_back(t);
  }
}

Transform Placement::at(int frame) const {
  if (resolved_.empty()) return {};
  // Ends as the index of the first key past `frame`; of several keys on one frame, the last
  // counts.
  size_t i = 0;
  while (i < keys.size() && keys[i].frame <= frame) ++i;
  if (i == 0) return resolved_.front();
  if (i == keys.size()) return resolved_.back();
  const Transform& before = resolved_[i - 1];
  const Transform& after = resolved_[i];
  const int f0 = keys[i - 1].frame, f1 = keys[i].frame;
  // f0 <= frame < f1 here, so the divisor is positive. With keys at 1 and 11 and Ease::in, frame 6
  // gives 0.5, eased to 0.25: x from 0 to 100 stands at 25.
  const double t = eased(keys[i].ease, double(frame - f0) / double(f1 - f0));
  // Visibility is not blended: it keeps the earlier key's value until the next key's frame.
  Transform out = before;
  out.x = lerp(before.x, after.x, t);
  out.y = lerp(before.y, after.y, t);
  out.rotation = lerp(before.rotation, after.rotation, t);
  out.scale_x = lerp(before.scale_x, after.scale_x, t);
  out.scale_y = lerp(before.scale_y, after.scale_y, t);
  out.alpha = lerp(before.alpha, after.alpha, t);
  return out;
}

const SceneDef* Symbol::scene_at(int frame) const {
  for (const auto& s : scenes)
    if (frame >= s.first && frame <= s.last) return &s;
  return nullptr;
}

const SceneDef* Symbol::scene_named(const std::string& scene) const {
  for (const auto& s : scenes)
    if (s.name == scene) return &s;
  return nullptr;
}

std::optional<int> Symbol::label_frame(const std::string& label, int first, int last) const {
  for (const auto& l : labels)
    if (l.name == label && l.frame >= first && l.frame <= last) return l.frame;
  return std::nullopt;
}

}  // namespace selvora
