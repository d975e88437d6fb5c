#pragma once

#include <span>

namespace selvora {

/// One stage of a scene, a row of its table: the clip rests on frame `rest`, and a touch on the
/// pose fires the handler `touch`, which plays the run from label `run`, and the run may sound
/// when it reaches the frame it must reach.
struct SceneStage {
  int rest;           ///< the resting frame: the clip stops there and the stage is armed
  const char* pose;   ///< the child the touch lands on; it stands on the resting frame
  const char* touch;  ///< the touch handler's name
  const char* run;    ///< the label the touch plays from
  /// The frame whose script the run must reach; 0: the next stage's resting frame, or for the
  /// last stage the disarming frame (the exit frame in a scene without one).
  int reaches = 0;
  /// A fresh instance played once on the frame `reaches` names (which a stage with a sound
  /// names); nullptr: none.
  const char* sound = nullptr;
};

/// A fresh instance of `asset` played once on `frame` of the scene clip.
struct SceneSound {
  int frame;
  const char* asset;
};

/// A scene clip's frame table, from which both its scripts and what the content check needs of
/// it are made: a frame the table names is scripted and checked with its labels, always.
struct SceneTable {
  const char* cls;
  std::span<const SceneStage> stages;
  std::span<const SceneSound> sounds;
  int disarming;  ///< the frame that disarms the crown; 0: none
  int exit;       ///< the exit frame
};

}  // namespace selvora
