#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"

namespace selvora {

/// A clip's placement properties: position, rotation in degrees, scale, alpha, visibility.
struct Transform {
  double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, alpha = 1;
  bool visible = true;
};

enum class Ease { linear, in, out, inout };

/// A keyframe of a placement; properties absent from it carry over from the key before.
struct Key {
  int frame = 1;
  std::optional<double> x, y, rotation, scale_x, scale_y, alpha;
  std::optional<bool> visible;
  Ease ease = Ease::linear;  ///< ease of the segment that ends at this key
};

/// One named (or anonymous) instance of a symbol standing on a span of its parent's frames.
struct Placement {
  std::string name;
  std::string symbol;
  int from = 1, to = 1;
  /// In a file that extends a timeline: the scene of it that `from` and `to` count within (from
  /// 1); empty for global frames. Resolved when the extension is applied.
  std::string scene;
  std::vector<Key> keys;  ///< sorted by frame

  bool covers(int frame) const { return frame >= from && frame <= to; }
  /// Fills in every key's carried-over properties; call once the keys are complete.
  void resolve();
  /// The placement's transform at `frame` (counted from 1 = `from`), between its keys.
  Transform at(int frame) const;

 private:
  std::vector<Transform> resolved_;  ///< the full transform at each key
};

struct Label {
  std::string name;
  int frame = 1;
  /// In a file that extends a timeline: the scene of it that `frame` counts within (from 1);
  /// empty for a global frame. Resolved when the extension is applied.
  std::string scene = {};
};

struct SceneDef {
  std::string name;
  int first = 1;  ///< first global frame
  int last = 1;   ///< last global frame
};

/// A clip definition: what a clip is (frames, labels, scenes, placements, art). Shared and
/// immutable; clip instances hold the changing state.
struct Symbol {
  std::string name;  ///< class name
  std::string file;  ///< content file it came from, for messages
  int frames = 1;
  std::vector<Label> labels;     ///< sorted by frame
  std::vector<SceneDef> scenes;  ///< main timeline only; empty means one unnamed scene
  std::string art;               ///< content path of its own picture, or empty
  Rect art_box;                  ///< the art's viewBox
  std::optional<Rect> hit;       ///< touch area; defaults to the art's box
  std::vector<Placement> children;

  /// The scene holding global frame `frame`, or nullptr for a clip without scenes.
  const SceneDef* scene_at(int frame) const;
  const SceneDef* scene_named(const std::string& scene) const;
  /// The frame of `label` within the frames [first, last]; nullopt when absent there.
  std::optional<int> label_frame(const std::string& label, int first, int last) const;
  /// The touch area in the clip's own units (empty when it has none).
  Rect touch_area() const { return hit ? *hit : art_box; }
};

}  // namespace selvora
