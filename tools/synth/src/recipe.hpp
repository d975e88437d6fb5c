#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace selvora::synth {

constexpr int kSampleRate = 44100;

/// Attack, decay to a sustain level, and a release that ends the layer at silence.
struct Envelope {
  double attack_ms = 5;
  double decay_ms = 0;
  double sustain = 1;
  double release_ms = 20;
};

enum class FilterType { kLowpass, kHighpass, kBandpass };

/// A resonant filter whose cut-off may sweep exponentially over the layer.
struct FilterSpec {
  FilterType type = FilterType::kLowpass;
  double hz = 1000;
  std::optional<double> hz_end;
  double q = 0.707;
};

/// Amplitude modulation: a sine tremolo, or a smooth random flutter (rustles, wind, rasp).
struct AmpMod {
  double hz = 0;
  double depth = 0;
  bool random = false;
};

/// Copies of a layer at a fixed interval, each a little changed.
struct Repeat {
  int count = 1;
  double every_ms = 0;
  double gain_step = 1;
  double pitch_step = 0;
  double pitch_jitter = 0;
  double time_jitter_ms = 0;
};

enum class NoiseColor { kWhite, kPink, kBrown };

struct NoiseSource {
  NoiseColor color = NoiseColor::kWhite;
};

struct PitchPoint {
  double ms = 0;
  double hz = 440;
};

/// A periodic tone: harmonic amplitudes, a pitch path, vibrato and phase modulation.
struct ToneSource {
  std::vector<double> harmonics{1.0};
  std::vector<PitchPoint> pitch;
  double vibrato_hz = 0;
  double vibrato_semitones = 0;
  double fm_ratio = 0;
  double fm_index = 0;
};

enum class Instrument { kMarimba, kBell, kPluck, kFlute, kPad };

/// One step of a melody: the frequencies that sound together (none for a rest).
struct Note {
  std::vector<double> hz;
  double beats = 1;
};

struct MelodySource {
  Instrument instrument = Instrument::kMarimba;
  double bpm = 120;
  double gate = 0.9;
  std::vector<Note> notes;
};

using Source = std::variant<NoiseSource, ToneSource, MelodySource>;

struct Layer {
  Source source;
  double at_ms = 0;
  std::optional<double> duration_ms;
  double gain = 1;
  Envelope envelope;
  std::vector<FilterSpec> filters;
  AmpMod amp_mod;
  Repeat repeat;
};

struct Loop {
  double crossfade_ms = 1000;
};

struct Reverb {
  double mix = 0.2;
  double size = 0.5;
  double damping = 0.5;
};

struct Recipe {
  std::string name;
  double duration_ms = 0;
  bool music = false;
  std::uint64_t seed = 0;
  double peak_db = -3;
  double lowpass_hz = 7000;
  std::optional<Loop> loop;
  std::optional<Reverb> reverb;
  std::vector<Layer> layers;

  /// Every sound goes to Ogg Vorbis.
  std::string file_name() const { return name + ".ogg"; }
  /// Samples of one pass.
  std::size_t sample_count() const;
};

struct RecipeBook {
  std::vector<Recipe> recipes;  // sorted by name
  double ogg_quality = 0.4;
};

}  // namespace selvora::synth
