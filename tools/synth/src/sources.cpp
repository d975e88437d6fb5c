/*
 * Fills a layer with raw noise or with a tone summed from harmonics, one sample at a time. Noise
 * takes one random number per sample whatever its colour. A tone adds up its phase from sample to
 * sample, because its frequency can move with the pitch path and vibrato, and a phase computed
 * straight from the time would then jump.
 */
#include "sources.hpp"

#include <cmath>
#include <numbers>

namespace selvora::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Partials above this are left out: they would alias or sound harsh.
constexpr double kHighestPartialHz = 12000;

/// Frequency of a pitch path at `ms`, moving evenly in musical steps between its points.
double pitch_at(const std::vector<PitchPoint>& points, double ms) {
  // The path needs at least one point; its first and last pitches hold outside its range.
  if (ms <= points.front().ms) return points.front().hz;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const PitchPoint& a = points[i - 1];
    const PitchPoint& b = points[i];
    if (ms <= b.ms) {
      const double u = b.ms > a.ms ? (ms - a.ms) / (b.ms - a.ms) : 1.0;
      // Equal times give equal ratios: halfway from 220 to 880 Hz is 440, not 550.
      return a.hz * std::pow(b.hz / a.hz, u);
    }
  }
  return points.back().hz;
}

}  // namespace

void render_noise(const NoiseSource& noise, Random& random, std::vector<double>& out) {
  double b0 = 0, b1 = 0, b2 = 0;
  for (double& s : out) {
    const double white = random.bipolar();
    switch (noise.color) {
      case NoiseColor::kWhite:
        s = white;
        break;
      case NoiseColor::kPink:  // three leaky integrators approximate a 1/f spectrum
        b0 = 0.99765 * b0 + white * 0.0990460;
        b1 = 0.96300 * b1 + white * 0.2965164;
        b2 = 0.57000 * b2 + white * 1.0526913;
        s = (b0 + b1 + b2 + white * 0.1848) * 0.25;
        break;
      case NoiseColor::kBrown:
        // Dividing by 1.02 lets old steps fade, so the running sum cannot drift away.
        b0 = (b0 + 0.02 * white) / 1.02;
        s = b0 * 3.5;
        break;
    }
  }
}

void render_tone(const ToneSource& tone, double pitch_factor, std::vector<double>& out) {
  double phase = 0;
  double mod_phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double seconds = static_cast<double>(i) / kSampleRate;
    double hz = pitch_at(tone.pitch, seconds * 1000) * pitch_factor;
    if (tone.vibrato_semitones > 0) {
      const double wobble = std::sin(kTwoPi * tone.vibrato_hz * seconds);
      hz *= std::pow(2.0, tone.vibrato_semitones * wobble / 12);
    }
    const double offset = tone.fm_index * std::sin(mod_phase);
    double sample = 0;
    for (std::size_t k = 0; k < tone.harmonics.size(); ++k) {
      const double n = static_cast<double>(k + 1);
      // Checked for each sample, as the pitch may move: at 3000 Hz four partials sound, and at
      // 4000 Hz three.
      if (n * hz > kHighestPartialHz) break;
      sample += tone.harmonics[k] * std::sin(n * (phase + offset));
    }
    out[i] = sample;
    // Wrapping keeps the phase small and accurate; it is inaudible because n is whole, so n full
    // turns leave the sine unchanged.
    phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
    mod_phase = std::fmod(mod_phase + kTwoPi * hz * tone.fm_ratio / kSampleRate, kTwoPi);
  }
}

}  // namespace selvora::synth
