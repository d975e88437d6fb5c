#pragma once

// What clips, tweens and the input router tell the stage of themselves: for the runtime's own
// parts; the book's code has no use for it.

#include "runtime/stage.hpp"

namespace selvora::detail {

class StageHooks {
 public:
  explicit StageHooks(Stage& stage) : stage_(stage) {}
  /// A clip's play head entered a frame (the main timeline's may enter a new scene).
  void entered_frame(const Clip& clip);
  /// A tween that steps in every tick from now on, until removed.
  void add_tween(Tween* t);
  void remove_tween(Tween* t);
  /// Something a frame can see or do has changed (a play head, a property, the children, a
  /// tween's step): the next frame must run.
  void changed() { ++stage_.changes_; }

 private:
  Stage& stage_;
};

}  // namespace selvora::detail
