#pragma once

#include <span>

#include "runtime/sound_player.hpp"
#include "scenes/scene_clip.hpp"

namespace selvora {

class Needs;

inline constexpr int kSnakeStages = 4;

/// One of the three snake scenes: its names and where it departs from the first.
struct SnakeVersion {
  const char* cls;
  /// The four poses, each with its resting frame, its touch and its run; the last one's run is
  /// the leaving run, which reaches the frame of the climbing sound.
  SceneStage stages[kSnakeStages];
  const char* hiss_checks[kSnakeStages];  ///< the hiss check on each stage's pose
  const char* crown_handler;
  const char* crown_check;
  Kind crown_kind;  ///< the first scene's crown answers a finger down, the others a click
  bool sets_touch_point_mode;  ///< on the first resting frame
  bool resets_coil;            ///< the coiled pose's inner clip goes back to its frame 1 on touch
  int climbing_sound_frame;    ///< where the leaving run starts the climbing sound
  bool holds_climbing_sound;   ///< whether the exit frame stops it
};

/// "11_SERPENTE", "11_SERPENTE_v2", "11_SERPENTE_v3": the snake hangs from the tree in four
/// poses, each hissing once per pass of its idle loop and answering one touch; the fourth touch
/// sends it back up the trunk.
class SnakeScene : public SceneClip {
 public:
  SnakeScene(Clip& self, const SnakeVersion& version);
  static void declare(Needs& needs, const SnakeVersion& version);

 private:
  void arm_stage(int stage);
  void pose_touched(int stage);
  void hiss_check(const char* pose);
  void start_climbing_sound();

  const SnakeVersion& version_;
  CrownPair crown_;
  ChannelId climbing_ = kNoChannel;
};

/// `serpente_sale_521`, the snake climbing the trunk: it stops on its frame 68 and with it every
/// sound that is playing.
class SnakeClimb : public Behaviour {
 public:
  static constexpr const char* cls = "serpente_sale_521";
  explicit SnakeClimb(Clip& self);
  static void declare(Needs& needs);
};

/// The three snake scenes in story order.
std::span<const SnakeVersion> snake_versions();

}  // namespace selvora
