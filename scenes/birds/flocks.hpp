#pragma once

#include <array>
#include <span>
#include <vector>

#include "runtime/input.hpp"

namespace selvora {

inline constexpr int kFlockSize = 6;

/// One of the three flocks: where its scene clip rests, leaves and exits, and its six birds.
struct Flock {
  const char* cls;             ///< the scene clip class
  const char* handler_prefix;  ///< the birds' handlers: prefix + bird + "_uscita"
  std::array<const char*, kFlockSize> birds;
  std::array<const char*, kFlockSize> leaves;  ///< leaf clip N falls from under bird N
  std::array<const char*, kFlockSize> exits;   ///< the exit label of bird N's own clip
  Kind reacts_to;                              ///< touch begin or a completed tap
  int resting;                                 ///< the resting frame
  int leaving;                                 ///< the first frame of the leaving run
  int exit;                                    ///< the exit frame
  int leaf_delay_ms;  ///< from the touch to the start of the bird's leaf clip
  bool rest_stops_leaves;
  int bounce_reset;  ///< the frame that stills the crown's bounce clip; 0: none
  int plays_on;      ///< a frame of the leaving run that plays on however it was reached; 0: none
};

/// A bird's singing clip class: it loops from frame 1 to `loop`, crying at each of `cries`;
/// its exit run starts at `exit_label`, after the loop, and stops at `stop`.
struct Song {
  const char* cls;
  const char* cry;
  std::vector<int> cries;
  int loop;
  int stop;
  const char* exit_label;
};

/// The crows, the little birds and the eagles.
std::span<const Flock> flocks();
/// Every bird kind of the three flocks.
std::span<const Song> songs();

/// The crown's bounce clip of the bird scenes.
inline constexpr const char* kCrownBounce = "selvora_rimbalzini_corvi";

}  // namespace selvora
