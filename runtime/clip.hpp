#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/input.hpp"
#include "runtime/symbol.hpp"

namespace selvora {

class Stage;
namespace detail {
class ClipDetail;  // runtime/clip_detail.hpp
}

/// A display object with a timeline: an instance of a Symbol with its own play head, children by
/// instance name, transform and visibility. Frames count from 1. On the main timeline a bare
/// frame number or a label means one in the current scene.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Stage& stage, const Symbol& symbol, std::string name, Clip* parent);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& name() const { return name_; }
  const Symbol& symbol() const { return symbol_; }
  Stage& stage() const { return stage_; }
  Clip* parent() const { return parent_; }
  /// False once the clip has left the display; a stale reference sees this, never freed memory.
  bool alive() const { return alive_; }

  /// The first child named `name`, or nullptr.
  Clip* child(const std::string& name) const;
  /// A descendant by dotted path of instance names (`s1.KoalaFermo`), or nullptr.
  Clip* find(const std::string& path) const;
  std::vector<std::shared_ptr<Clip>> children() const;

  /// The play head (global on the main timeline).
  int current_frame() const { return frame_; }
  /// The play head counted from the first frame of the current scene.
  int scene_frame() const;
  /// The current scene's name; empty for a clip without scenes.
  std::string current_scene() const;
  /// The last label at or before the play head, within the current scene; empty when none.
  std::string current_label() const;
  /// The label standing exactly on the current frame; empty when none.
  std::string frame_label() const;
  int total_frames() const { return symbol_.frames; }
  bool playing() const { return playing_; }

  void play() { set_playing(true); }
  void stop() { set_playing(false); }
  /// Moves the play head at once: children are reconciled and the frame's script runs before
  /// the call returns. Frame numbers and labels are looked up in the current scene.
  void goto_and_play(int frame) { go(resolve(frame), true); }
  void goto_and_stop(int frame) { go(resolve(frame), false); }
  void goto_and_play(const std::string& label) { go(resolve(label, ""), true); }
  void goto_and_stop(const std::string& label) { go(resolve(label, ""), false); }
  /// The same within a named scene of the main timeline.
  void goto_and_play(const std::string& scene, int frame) { go(resolve(scene, frame), true); }
  void goto_and_stop(const std::string& scene, int frame) { go(resolve(scene, frame), false); }
  void goto_and_play(const std::string& scene, const std::string& label) {
    go(resolve(label, scene), true);
  }
  void goto_and_stop(const std::string& scene, const std::string& label) {
    go(resolve(label, scene), false);
  }

  const Transform& transform() const { return t_; }
  /// The transform from the clip's own units to its parent's.
  Affine to_parent() const {
    return Affine::place(t_.x, t_.y, t_.rotation, t_.scale_x, t_.scale_y);
  }
  double x() const { return t_.x; }
  double y() const { return t_.y; }
  double rotation() const { return t_.rotation; }
  double alpha() const { return t_.alpha; }
  bool visible() const { return t_.visible; }
  /// Setting a property from code takes it away from the timeline's keys.
  void set_x(double v) { set(kX, t_.x, v); }
  void set_y(double v) { set(kY, t_.y, v); }
  void set_rotation(double v) { set(kRotation, t_.rotation, v); }
  void set_scale_x(double v) { set(kScaleX, t_.scale_x, v); }
  void set_scale_y(double v) { set(kScaleY, t_.scale_y, v); }
  void set_alpha(double v) { set(kAlpha, t_.alpha, v); }
  void set_visible(bool v) { set(kVisible, t_.visible, v); }

  /// Attaches a touch handler (touch_begin, tap, click) or a per-frame check under `name`.
  /// Attaching a name already attached keeps one; the handler dies with the clip.
  void on(Kind kind, const std::string& name, Handler fn);
  /// Detaches it; detaching an absent one does nothing.
  void off(Kind kind, const std::string& name);
  bool has(Kind kind, const std::string& name) const;

  /// The clip's behaviour as type T, or nullptr.
  template <class T>
  T* behaviour() const {
    return dynamic_cast<T*>(behaviour_.get());
  }

  /// True once a handler or check has been attached to the clip.
  bool handled() const { return handled_; }

 private:
  friend class detail::ClipDetail;  // what only the runtime does with a clip
  void set_script(int frame, std::function<void()> fn) { scripts_[frame] = std::move(fn); }
  bool has_script(int frame) const { return scripts_.count(frame) != 0; }
  void construct();
  void advance(uint64_t tick);
  void remove();
  void mark_handled() { handled_ = true; }

  enum Owned : unsigned {
    kX = 1,
    kY = 2,
    kRotation = 4,
    kScaleX = 8,
    kScaleY = 16,
    kAlpha = 32,
    kVisible = 64
  };
  /// Takes the property from the keys and sets it; the stage hears of it when anything changed.
  template <class T>
  void set(Owned bit, T& property, T v);
  void set_playing(bool playing);
  int resolve(int frame) const;
  int resolve(const std::string& label, const std::string& scene) const;
  int resolve(const std::string& scene, int frame) const;
  void go(int frame, bool play);
  /// Shows `frame`: reconciles children with it, then runs its script.
  void enter(int frame);
  void reconcile();
  /// True when the children standing now are exactly those that stand on `frame`.
  bool same_children_on(int frame) const;
  void apply_keys(Clip& child, const Placement& p) const;

  struct Child {
    const Placement* placement;
    std::shared_ptr<Clip> clip;
  };

  Stage& stage_;
  const Symbol& symbol_;
  std::string name_;
  Clip* parent_;
  int frame_ = 1;
  bool playing_ = true;
  bool alive_ = true;
  bool handled_ = false;
  unsigned owned_ = 0;
  uint64_t born_tick_ = 0;
  uint64_t advanced_tick_ = 0;
  Transform t_;
  std::vector<Child> children_;
  std::map<int, std::function<void()>> scripts_;
  std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace selvora
