#pragma once

#include <vector>

#include "random.hpp"
#include "recipe.hpp"

namespace selvora::synth {

/// Each source fills `out` (already sized to the layer's length) with its raw signal;
/// `pitch_factor` carries the transposition of a repeated copy.
void render_noise(const NoiseSource& noise, Random& random, std::vector<double>& out);
void render_tone(const ToneSource& tone, double pitch_factor, std::vector<double>& out);
void render_melody(const MelodySource& melody, double pitch_factor, Random& random,
                   std::vector<double>& out);

}  // namespace selvora::synth
