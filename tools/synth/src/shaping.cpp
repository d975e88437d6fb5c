/*
 * Both functions scale a layer in place by a gain worked out for each sample, so its length never
 * changes. The envelope depends only on the position in the layer, while random flutter also draws
 * from the caller's generator and so affects what later users of it get.
 */
#include "shaping.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace selvora::synth {

void apply_envelope(const Envelope& envelope, std::vector<double>& samples) {
  const double length = static_cast<double>(samples.size());
  const double per_ms = kSampleRate / 1000.0;
  double attack = envelope.attack_ms * per_ms;
  double release = envelope.release_ms * per_ms;
  // An attack of 30 ms and a release of 90 ms in a 60 ms layer are halved to 15 and 45, so they
  // just meet; the decay is not shrunk.
  if (attack + release > length) {
    const double shrink = length / (attack + release);
    attack *= shrink;
    release *= shrink;
  }
  const double decay = envelope.decay_ms * per_ms;
  const double sustain = envelope.sustain;
  const double release_start = length - release;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i);
    double gain = sustain;
    if (t < attack) {
      gain = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);  // no click at the onset
    } else if (t < attack + decay) {
      const double left = 1 - (t - attack) / decay;
      gain = sustain + (1 - sustain) * left * left;
    }
    // Not an else branch: the release multiplies whatever gain is current, so a release that
    // begins during the decay causes no jump.
    if (t >= release_start && release > 0) {
      const double left = (length - t) / release;
      gain *= left * left;
    }
    samples[i] *= gain;
  }
}

void apply_amp_mod(const AmpMod& mod, Random& random, std::vector<double>& samples) {
  // Returns before any draw, so a depth of zero leaves the generator untouched.
  if (mod.depth <= 0) return;
  const double step = kSampleRate / mod.hz;
  if (!mod.random) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double phase = 2 * std::numbers::pi * static_cast<double>(i) / step;
      // The gain swings between 1 - depth and 1, so modulation never makes a layer louder.
      samples[i] *= 1 - mod.depth * (0.5 + 0.5 * std::sin(phase));
    }
    return;
  }
  // Smooth value noise: a random level every 1/hz seconds, eased from one to the next.
  double from = random.uniform();
  double to = random.uniform();
  double next_point = step;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i);
    // A loop, because a step shorter than one sample can pass several points at once.
    while (t >= next_point) {
      from = to;
      to = random.uniform();
      next_point += step;
    }
    const double u = 1 - (next_point - t) / step;
    const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * u);
    samples[i] *= 1 - mod.depth * (from + (to - from) * eased);
  }
}

}  // namespace selvora::synth
