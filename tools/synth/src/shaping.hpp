#pragma once

#include <vector>

#include "random.hpp"
#include "recipe.hpp"

namespace selvora::synth {

/// Multiplies a layer by its envelope; attack and release shrink together when the layer is short.
void apply_envelope(const Envelope& envelope, std::vector<double>& samples);

/// Multiplies a layer by its tremolo or random flutter.
void apply_amp_mod(const AmpMod& mod, Random& random, std::vector<double>& samples);

}  // namespace selvora::synth
