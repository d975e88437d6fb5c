#pragma once

#include <array>

namespace selvora {

/// The phases of a frame, in the order they run. Each sees what the phases before it left.
enum class FramePhase {
  /// Timers and delayed calls: each fires at its own time, before a frame due at the same time,
  /// so that what a call starts or stops is seen by that frame's scripts (Stage::play_to).
  calls,
  /// Play heads and frame scripts, in one walk of the tree (Clip::advance): each playing clip
  /// moves one frame and its children are reconciled with it, then the frame's script runs, a
  /// parent before its children, so that a child a parent's script removes never runs.
  scripts,
  /// Per-frame checks, in the order they were attached: after every script of the frame, so
  /// that each sees the frame as the scripts left it.
  checks,
  /// Tweens: after the checks, so that a check that stops or restarts a tween does so before
  /// it steps this frame.
  tweens,
  /// Drawing what all of the above left, once the stage has caught up with the clock
  /// (Stage::draw_latest): a loop that woke late runs every frame it missed, but draws only the
  /// last.
  drawing,
};

/// The phases a tick runs itself; calls fire before it and drawing waits for the latest frame.
inline constexpr std::array kTickPhases{FramePhase::scripts, FramePhase::checks,
                                        FramePhase::tweens};

}  // namespace selvora
