#pragma once

#include "runtime/behaviour.hpp"

namespace selvora {

// The gate's fading parts (light box, instruction strip, close button) wait on their frame 1
// until played, rest once faded in, and from this label fade out back to frame 1.
inline constexpr const char* kGateFadeOutLabel = "dissolvenza_uscita";
inline constexpr const char* kGateStripClass = "striscia_per_i_grandi";

}  // namespace selvora
