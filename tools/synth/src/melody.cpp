/*
 * Turns a melody's notes into samples by additive synthesis and adds them to a layer's buffer. The
 * instrument selects a table of sine partials with attack and release settings; each pitch of a
 * chord is rendered from that table into its own buffer, then summed at its beat position. Notes
 * may ring over their successors, and whatever runs past the buffer's end is cut. Breath and
 * mallet noise draw on one shared Random, so the order of rendering affects the result.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "filter.hpp"
#include "sources.hpp"

namespace selvora::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kHighestPartialHz = 12000;

struct Partial {
  double ratio;
  double amp;
  double decay_s;  // 0: holds while the note is held
};

/// An instrument is a handful of partials with an attack, a release and a little life.
struct Voice {
  std::vector<Partial> partials;
  double attack_s;
  // Takes effect only in voices with a holding partial; struck voices ring out instead.
  double release_s;
  double vibrato_semitones = 0;
  double vibrato_delay_s = 0;
  double breath = 0;  // band-passed noise around the second partial, for flutes
  double click = 0;   // a mallet's short knock at the onset
};

Voice voice_of(Instrument instrument) {
  switch (instrument) {
    case Instrument::kMarimba:
      return {{{1, 1, 0.55}, {3.93, 0.22, 0.14}, {9.2, 0.04, 0.05}}, 0.002, 0.05, 0, 0, 0, 0.08};
    case Instrument::kBell:
      return {
          {{1, 1, 1.4}, {2.0, 0.3, 0.9}, {2.76, 0.25, 0.6}, {5.4, 0.08, 0.3}, {8.93, 0.03, 0.15}},
          0.002,
          0.1,
          0,
          0,
          0,
          0.02};
    case Instrument::kPluck: {
      Voice v{{}, 0.003, 0.08};
      for (int k = 1; k <= 10; ++k) {
        // From k = 1 to 10 the amplitude falls from 1 to about 0.025 and the decay from 1.1 s to
        // about 0.17 s, so the tone darkens as it rings.
        v.partials.push_back({double(k), 1.0 / std::pow(k, 1.6), 1.1 / std::pow(k, 0.8)});
      }
      return v;
    }
    case Instrument::kFlute:
      return {
          {{1, 1, 0}, {2, 0.25, 0}, {3, 0.08, 0}, {4, 0.03, 0}}, 0.06, 0.12, 0.15, 0.2, 0.05, 0};
    case Instrument::kPad:
      return {
          {{1, 0.6, 0}, {1.0035, 0.6, 0}, {0.9965, 0.6, 0}, {2, 0.2, 0}, {3, 0.07, 0}}, 0.35, 0.6};
  }
  return {};
}

bool sustains(const Voice& voice) {
  return std::any_of(voice.partials.begin(), voice.partials.end(),
                     [](const Partial& p) { return p.decay_s == 0; });
}

/// Low notes of struck instruments ring longer than high ones.
double decay_scale(double hz) {
  // The factor is 2 at 110 Hz, 1 at 440 Hz and 0.5 at 1760 Hz; the clamp holds it there beyond.
  return std::clamp(std::sqrt(440.0 / hz), 0.5, 2.0);
}

std::vector<double> render_note(const Voice& voice, double hz, double hold_s, Random& random) {
  const double scale = decay_scale(hz);
  double longest = 0;
  for (const Partial& p : voice.partials) longest = std::max(longest, p.decay_s * scale);
  const bool held = sustains(voice);
  // Struck voices ignore hold_s and last six times their longest decay, when that partial has
  // faded to exp(-6), about 0.25 %.
  const double seconds = held ? hold_s + voice.release_s : 6 * longest;
  std::vector<double> out(static_cast<std::size_t>(seconds * kSampleRate));

  Biquad breath_band(FilterType::kBandpass, 2 * hz, 3);
  double click_state = 0;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env =
        t < voice.attack_s ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / voice.attack_s) : 1;
    if (held && t > hold_s) {
      const double left = std::max(0.0, 1 - (t - hold_s) / voice.release_s);
      env *= left * left;
    }
    double sample = 0;
    for (const Partial& p : voice.partials) {
      if (p.ratio * hz > kHighestPartialHz) continue;
      const double fade = p.decay_s > 0 ? std::exp(-t / (p.decay_s * scale)) : 1;
      // The phase is accumulated so that vibrato bends the pitch without jumps. It is not wrapped
      // at a full turn, which would make a partial with a ratio such as 3.93 click.
      sample += p.amp * fade * std::sin(p.ratio * phase);
    }
    if (voice.breath > 0) sample += voice.breath * 8 * breath_band.process(random.bipolar());
    if (voice.click > 0) {
      click_state += 0.3 * (random.bipolar() - click_state);
      sample += voice.click * click_state * std::exp(-t / 0.004);
    }
    out[i] = sample * env;

    double step = hz;
    if (voice.vibrato_semitones > 0 && t > voice.vibrato_delay_s) {
      const double depth = std::min(1.0, (t - voice.vibrato_delay_s) / 0.3);
      step *= std::pow(2.0, depth * voice.vibrato_semitones * std::sin(kTwoPi * 5 * t) / 12);
    }
    phase += kTwoPi * step / kSampleRate;
  }
  return out;
}

}  // namespace

void render_melody(const MelodySource& melody, double pitch_factor, Random& random,
                   std::vector<double>& out) {
  const Voice voice = voice_of(melody.instrument);
  const double beat_s = 60.0 / melody.bpm;
  double start_s = 0;
  for (const Note& note : melody.notes) {
    const double chord_gain = note.hz.empty() ? 0 : 1 / std::sqrt(double(note.hz.size()));
    // Each start is rounded from the running time in seconds, so rounding errors do not add up
    // over a long melody.
    const auto start = static_cast<std::size_t>(std::llround(start_s * kSampleRate));
    for (double hz : note.hz) {
      const std::vector<double> sound =
          render_note(voice, hz * pitch_factor, note.beats * beat_s * melody.gate, random);
      for (std::size_t i = 0; i < sound.size() && start + i < out.size(); ++i) {
        out[start + i] += chord_gain * sound[i];
      }
    }
    start_s += note.beats * beat_s;
  }
}

}  // namespace selvora::synth
