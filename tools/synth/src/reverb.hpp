#pragma once

#include <vector>

#include "recipe.hpp"

namespace selvora::synth {

/// A small mono room (parallel damped combs into series all-passes) that softens music.
void apply_reverb(const Reverb& reverb, std::vector<double>& samples);

}  // namespace selvora::synth
