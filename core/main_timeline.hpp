#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/root_state.hpp"
#include "runtime/assert.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

namespace selvora {

class MainTimeline;

/// The tree scene, where play starts and every animal scene returns, and its first frame on the
/// main timeline.
inline constexpr const char* kTreeScene = "00_SELVORA";
inline constexpr int kTreeFirstFrame = 1086;

/// One subsystem's share of the main timeline: its frame scripts and the state they keep for
/// the whole run (the main timeline never leaves the display).
class MainPart {
 public:
  virtual ~MainPart() = default;
};

/// The behaviour of the main timeline: every subsystem's part, each registering its scripts.
class MainTimeline : public Behaviour {
 public:
  using MakePart = std::function<std::unique_ptr<MainPart>(MainTimeline&)>;
  MainTimeline(Clip& self, const std::vector<MakePart>& parts);

  Clip& clip() const { return self(); }
  Stage& stage() const { return self().stage(); }
  RootState& root() const { return root_state(self().stage()); }
  /// Runs `fn` when the play head enters frame `frame` of scene `scene` (counted from 1).
  void on_scene_frame(const std::string& scene, int frame, std::function<void()> fn);
  /// Runs `fn` when the play head enters global frame `frame`.
  void on_global_frame(int frame, std::function<void()> fn) { on_frame(frame, std::move(fn)); }
  /// Runs `fn` whenever the child leaves the scene for home by the back-home button, after the
  /// scene's clip has been parked; in the order registered.
  void on_scene_left(std::function<void()> fn) { scene_left_.push_back(std::move(fn)); }
  /// Tells every part registered for it that the scene is being left.
  void scene_left() const {
    for (const auto& fn : scene_left_) fn();
  }
  /// The part of type T, or nullptr.
  template <class T>
  T* part() const {
    for (const auto& p : parts_)
      if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
  /// The part of type T, which the book always installs (asserted).
  template <class T>
  T& installed() const {
    T* t = part<T>();
    SELVORA_ASSERT(t);
    return *t;
  }

 private:
  std::vector<std::unique_ptr<MainPart>> parts_;
  std::vector<std::function<void()>> scene_left_;
};

/// The main timeline's behaviour, from the stage.
MainTimeline& main_timeline(Stage& stage);

}  // namespace selvora
