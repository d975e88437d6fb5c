/*
 * Reports the main timeline's scene changes and keeps the stage's list of stepping tweens.
 */
#include "runtime/stage_hooks.hpp"

#include <algorithm>

namespace selvora::detail {

void StageHooks::entered_frame(const Clip& clip) {
  if (&clip != stage_.main_.get()) return;
  const std::string scene = clip.current_scene();
  if (scene != stage_.last_scene_) {
    stage_.last_scene_ = scene;
    stage_.events().scene(clip.scene_frame(), scene);
  }
}

void StageHooks::add_tween(Tween* t) {
  stage_.tweens_.push_back(t);
  changed();
}

void StageHooks::remove_tween(Tween* t) {
  // Nulled, not erased: step_tweens may be indexing the list, and erases the nulls after its loop.
  std::replace(stage_.tweens_.begin(), stage_.tweens_.end(), t, static_cast<Tween*>(nullptr));
  changed();
}

}  // namespace selvora::detail
