/*
 * Renders a whole recipe to samples at its requested peak level. Layers are drawn copy by copy
 * into one mix buffer, which then passes through the optional reverb, a high-pass and two
 * low-passes. A loop's buffer runs past its end and the surplus is added back onto the start, so
 * the effects must come before that fold for their tails to wrap too. Seeds derive from the
 * recipe's seed, the layer's position and the copy number, so reordering layers changes their
 * random parts.
 */
#include "render.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "filter.hpp"
#include "recipe_parser.hpp"
#include "reverb.hpp"
#include "shaping.hpp"
#include "sources.hpp"

namespace selvora::synth {
namespace {

constexpr double kPerMs = kSampleRate / 1000.0;
// A loop renders this far past its end; what rings on is folded back onto its start.
constexpr std::size_t kLoopTail = 4 * kSampleRate;
constexpr double kEndFadeMs = 10;
constexpr double kRumbleHz = 35;

std::size_t to_samples(double ms) {
  return static_cast<std::size_t>(std::llround(ms * kPerMs));
}

struct Span {
  std::size_t start;
  std::size_t length;
  bool continuous;  // a loop's bed that crossfades from its end into its start
};

/// Where one copy of a layer lies in the render buffer of `total` samples.
Span span_of(const Layer& layer, double start_ms, std::size_t pass, std::size_t fade,
             std::size_t total, bool loop) {
  const std::size_t start = to_samples(start_ms);
  // An explicit duration wins even in a loop, and such a copy gets no crossfade window.
  if (layer.duration_ms) return {start, to_samples(*layer.duration_ms), false};
  const bool melody = std::holds_alternative<MelodySource>(layer.source);
  if (!loop) return {start, pass > start ? pass - start : 0, false};
  // A looped melody may use the rest of the buffer, so its last notes ring into the tail that is
  // folded back.
  if (melody) return {start, total > start ? total - start : 0, false};
  // A 10 s loop with a 1 s crossfade gives a bed from the start 441000 + 44100 = 485100 samples.
  return {start, pass + fade > start ? pass + fade - start : 0, true};
}

std::vector<double> render_copy(const Layer& layer, std::size_t length, double pitch_factor,
                                Random& random) {
  std::vector<double> samples(length, 0.0);
  std::visit(
      [&](const auto& source) {
        using S = std::decay_t<decltype(source)>;
        // These must be if constexpr: with a plain if, each call would have to compile for all
        // three source types.
        if constexpr (std::is_same_v<S, NoiseSource>) render_noise(source, random, samples);
        if constexpr (std::is_same_v<S, ToneSource>) render_tone(source, pitch_factor, samples);
        if constexpr (std::is_same_v<S, MelodySource>) {
          render_melody(source, pitch_factor, random, samples);
        }
      },
      layer.source);
  for (const FilterSpec& filter : layer.filters) apply_filter(filter, samples);
  apply_amp_mod(layer.amp_mod, random, samples);
  apply_envelope(layer.envelope, samples);
  return samples;
}

void add_layer(const Layer& layer, std::uint64_t seed, std::size_t pass, std::size_t fade,
               bool loop, std::vector<double>& mix) {
  const Repeat& repeat = layer.repeat;
  for (int copy = 0; copy < repeat.count; ++copy) {
    Random random(mix_seed(seed, static_cast<std::uint64_t>(copy)));
    // Both jitters draw a number even when they are 0, so switching one on leaves the copy's later
    // noise unchanged.
    const double jitter_ms = repeat.time_jitter_ms * random.uniform();
    const double semitones = repeat.pitch_step * copy + repeat.pitch_jitter * random.bipolar();
    const double start_ms = layer.at_ms + repeat.every_ms * copy + jitter_ms;
    const Span span = span_of(layer, start_ms, pass, fade, mix.size(), loop);
    if (span.length == 0 || span.start >= mix.size()) continue;

    std::vector<double> samples =
        render_copy(layer, span.length, std::pow(2.0, semitones / 12), random);
    const double gain = layer.gain * std::pow(repeat.gain_step, copy);
    for (std::size_t i = 0; i < samples.size() && span.start + i < mix.size(); ++i) {
      double window = 1;
      if (span.continuous) {  // equal power, so noise keeps its loudness through the seam
        const std::size_t at = span.start + i;
        // Halfway through the seam both windows are about 0.707, and their squares add up to 1.
        // With a fade of 0 neither division is reached, since the span then ends at pass.
        if (at < fade) window = std::sin(0.5 * std::numbers::pi * at / fade);
        if (at >= pass) window = std::cos(0.5 * std::numbers::pi * (at - pass) / fade);
      }
      mix[span.start + i] += gain * window * samples[i];
    }
  }
}

}  // namespace

std::vector<double> render_recipe(const Recipe& recipe) {
  const std::size_t pass = recipe.sample_count();
  const bool loop = recipe.loop.has_value();
  const std::size_t fade = loop ? to_samples(recipe.loop->crossfade_ms) : 0;
  std::vector<double> mix(loop ? pass + fade + kLoopTail : pass, 0.0);

  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    add_layer(recipe.layers[i], mix_seed(recipe.seed, i + 1), pass, fade, loop, mix);
  }
  if (recipe.reverb) apply_reverb(*recipe.reverb, mix);
  apply_filter({FilterType::kHighpass, kRumbleHz, std::nullopt, 0.707}, mix);
  // Two cascaded low-passes (24 dB per octave) keep every sound free of harsh highs.
  const FilterSpec warmth{FilterType::kLowpass, recipe.lowpass_hz, std::nullopt, 0.707};
  apply_filter(warmth, mix);
  apply_filter(warmth, mix);

  std::vector<double> out(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(pass));
  if (loop) {
    // The modulo lets the tail wrap more than once: a 1 s loop takes its 4 s tail in several
    // turns.
    for (std::size_t i = pass; i < mix.size(); ++i) out[i % pass] += mix[i];
  } else {
    // The minimum keeps the index below from running under 0 when a sound is shorter than the
    // fade's 441 samples.
    const std::size_t end_fade = std::min(pass, to_samples(kEndFadeMs));
    for (std::size_t i = 0; i < end_fade; ++i) {
      const double left = static_cast<double>(i) / end_fade;
      out[pass - 1 - i] *= left * left;
    }
  }

  double peak = 0;
  for (double s : out) peak = std::max(peak, std::abs(s));
  if (peak < 1e-9) throw RecipeError(recipe.name + ": the recipe renders silence");
  // Measured last, because the fold and the end fade change the peak. At -6 dB the target is about
  // 0.5, so a peak of 2 gives a gain of about 0.25.
  const double gain = std::pow(10.0, recipe.peak_db / 20) / peak;
  for (double& s : out) s *= gain;
  return out;
}

}  // namespace selvora::synth
