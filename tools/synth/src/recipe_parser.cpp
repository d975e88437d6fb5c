/*
 * Turns the JSON text of a recipe book into checked Recipe values and reports the first problem as
 * a RecipeError that carries its path. The book's defaults are read first, then each named sound,
 * working down through its layers to their sources, filters and modifiers. Each level wraps its
 * JSON object in a Fields, which records the keys that are read; finish must therefore run after
 * the last read, or valid keys would be reported as unknown. The JSON tree has to outlive these
 * wrappers, because they only refer to it.
 */
#include "recipe_parser.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "random.hpp"

namespace selvora::synth {
namespace {

using nlohmann::json;

/// Reads the members of one JSON object and rejects members that nobody asked for, so that a
/// misspelt field in a recipe is an error instead of a silently ignored setting.
class Fields {
 public:
  Fields(const json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) fail("expected an object");
  }

  // Does not mark the key as used: a field that is only tested for still counts as unknown in
  // finish.
  bool has(const std::string& key) const { return object_.contains(key); }

  const json& raw(const std::string& key) {
    if (!has(key)) fail("missing \"" + key + "\"");
    // The typed readers all come through here, so reading a value is what makes finish accept its
    // key.
    used_.insert(key);
    return object_.at(key);
  }

  double number(const std::string& key) {
    const json& value = raw(key);
    if (!value.is_number()) fail_at(key, "expected a number");
    return value.get<double>();
  }
  double number(const std::string& key, double fallback) {
    return has(key) ? number(key) : fallback;
  }
  double positive(const std::string& key, double fallback) {
    const double value = number(key, fallback);
    if (!(value > 0)) fail_at(key, "must be above 0");
    return value;
  }
  double at_least_zero(const std::string& key, double fallback) {
    const double value = number(key, fallback);
    if (value < 0) fail_at(key, "must not be negative");
    return value;
  }
  double frequency(const std::string& key) {
    const double value = number(key);
    // 22050 Hz is half the sample rate, the limit of what the samples can represent; both ends of
    // the range are refused.
    if (!(value > 0 && value < kSampleRate / 2.0)) fail_at(key, "must be between 0 and 22050 Hz");
    return value;
  }
  std::string text(const std::string& key) {
    const json& value = raw(key);
    if (!value.is_string()) fail_at(key, "expected a string");
    return value.get<std::string>();
  }
  bool flag(const std::string& key, bool fallback) {
    if (!has(key)) return fallback;
    const json& value = raw(key);
    if (!value.is_boolean()) fail_at(key, "expected true or false");
    return value.get<bool>();
  }
  // The child's path extends the parent's, so an error can read "book.json:
  // chirp.layers[0].envelope.attack_ms: must not be negative".
  Fields object(const std::string& key) { return Fields(raw(key), path_ + "." + key); }

  const std::string& path() const { return path_; }
  std::string path_of(const std::string& key) const { return path_ + "." + key; }

  void finish() const {
    for (const auto& [key, value] : object_.items()) {
      if (!used_.contains(key)) fail("unknown field \"" + key + "\"");
    }
  }

  [[noreturn]] void fail(const std::string& message) const {
    throw RecipeError(path_ + ": " + message);
  }
  [[noreturn]] void fail_at(const std::string& key, const std::string& message) const {
    throw RecipeError(path_of(key) + ": " + message);
  }

 private:
  const json& object_;
  std::string path_;
  std::set<std::string> used_;
};

Envelope parse_envelope(Fields f) {
  Envelope e;
  e.attack_ms = f.at_least_zero("attack_ms", e.attack_ms);
  e.decay_ms = f.at_least_zero("decay_ms", e.decay_ms);
  e.sustain = f.at_least_zero("sustain", e.sustain);
  e.release_ms = f.at_least_zero("release_ms", e.release_ms);
  f.finish();
  return e;
}

FilterSpec parse_filter(Fields f) {
  static const std::pair<const char*, FilterType> kTypes[] = {{"lowpass", FilterType::kLowpass},
                                                              {"highpass", FilterType::kHighpass},
                                                              {"bandpass", FilterType::kBandpass}};
  FilterSpec shape;
  int found = 0;
  for (const auto& [key, type] : kTypes) {
    if (!f.has(key)) continue;
    ++found;
    shape.type = type;
    shape.hz = f.frequency(key);
  }
  // Counting the matches instead of stopping at the first catches a filter without a type as well
  // as one with two, such as "lowpass" and "highpass" together.
  if (found != 1) f.fail("give exactly one of \"lowpass\", \"highpass\", \"bandpass\"");
  if (f.has("to")) shape.hz_end = f.frequency("to");
  shape.q = f.positive("q", shape.q);
  f.finish();
  return shape;
}

AmpMod parse_amp_mod(Fields f) {
  AmpMod mod;
  // These fallbacks apply only once "amp_mod" is present: an empty object gives 1 Hz at depth 0.5,
  // whereas a layer without the field keeps a depth of 0.
  mod.hz = f.positive("hz", 1);
  mod.depth = f.at_least_zero("depth", 0.5);
  if (mod.depth > 1) f.fail_at("depth", "must be at most 1");
  mod.random = f.flag("random", false);
  f.finish();
  return mod;
}

Repeat parse_repeat(Fields f) {
  Repeat r;
  const double count = f.number("count");
  // The count is read as a double, so 2.5 is caught by the comparison with its floor, and the
  // range is checked before the cast to int.
  if (count < 1 || count > 64 || count != std::floor(count)) {
    f.fail_at("count", "must be a whole number from 1 to 64");
  }
  r.count = static_cast<int>(count);
  // The fallback differs from the struct's 0: a repeat that gives only a count of 3 starts its
  // copies 0, 100 and 200 ms after the layer's start.
  r.every_ms = f.positive("every_ms", 100);
  r.gain_step = f.at_least_zero("gain_step", r.gain_step);
  r.pitch_step = f.number("pitch_step", r.pitch_step);
  r.pitch_jitter = f.at_least_zero("pitch_jitter", r.pitch_jitter);
  r.time_jitter_ms = f.at_least_zero("time_jitter_ms", r.time_jitter_ms);
  f.finish();
  return r;
}

std::vector<double> parse_harmonics(const json& value, const Fields& f) {
  if (value.is_string()) {
    const std::string wave = value.get<std::string>();
    std::vector<double> h;
    if (wave == "sine") return {1.0};
    // The named waves are Fourier series cut off after 24 harmonics, with h[0] as the fundamental.
    // An unknown name fails on the first turn, before anything is added.
    for (int k = 1; k <= 24; ++k) {
      const double n = k;
      if (wave == "saw") {
        h.push_back(1.0 / n);
      } else if (wave == "square") {
        h.push_back(k % 2 ? 1.0 / n : 0.0);
      } else if (wave == "triangle") {
        // Only odd harmonics sound, with alternating signs: k = 1, 3 and 5 give 1, -1/9 and 1/25.
        // Without the sign change the sum would not have a triangle's shape.
        h.push_back(k % 2 ? ((k / 2) % 2 ? -1.0 : 1.0) / (n * n) : 0.0);
      } else {
        f.fail_at("tone", "unknown wave \"" + wave + "\" (sine, triangle, square, saw)");
      }
    }
    return h;
  }
  if (!value.is_array() || value.empty()) {
    f.fail_at("tone", "expected a wave name or a list of harmonic amplitudes");
  }
  std::vector<double> h;
  for (const json& a : value) {
    if (!a.is_number()) f.fail_at("tone", "harmonic amplitudes must be numbers");
    h.push_back(a.get<double>());
  }
  return h;
}

std::vector<PitchPoint> parse_pitch(const json& value, const Fields& f) {
  auto valid = [&](double hz) {
    if (!(hz > 0 && hz < kSampleRate / 2.0)) f.fail_at("pitch", "frequencies must be 0 to 22050");
    return hz;
  };
  // A plain number becomes a path with a single point at 0 ms.
  if (value.is_number()) return {{0, valid(value.get<double>())}};
  if (!value.is_array() || value.empty()) {
    f.fail_at("pitch", "expected a frequency or a list of [ms, hz] points");
  }
  std::vector<PitchPoint> points;
  for (const json& p : value) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      f.fail_at("pitch", "each point is [ms, hz]");
    }
    const double ms = p[0].get<double>();
    if (!points.empty() && ms < points.back().ms)
      f.fail_at("pitch", "points must be in time order");
    points.push_back({ms, valid(p[1].get<double>())});
  }
  return points;
}

// Takes the Fields by reference, like the other source parsers, because the tone's keys sit in the
// layer's own object. parse_layer calls finish once the rest is read; calling it here would reject
// keys such as "at_ms" or "gain".
ToneSource parse_tone(Fields& f) {
  ToneSource tone;
  tone.harmonics = parse_harmonics(f.raw("tone"), f);
  tone.pitch = parse_pitch(f.raw("pitch"), f);
  if (f.has("vibrato")) {
    Fields v = f.object("vibrato");
    tone.vibrato_hz = v.positive("hz", 5);
    tone.vibrato_semitones = v.at_least_zero("semitones", 0.2);
    v.finish();
  }
  if (f.has("fm")) {
    Fields m = f.object("fm");
    tone.fm_ratio = m.positive("ratio", 1);
    tone.fm_index = m.at_least_zero("index", 1);
    m.finish();
  }
  return tone;
}

NoiseSource parse_noise(Fields& f) {
  const std::string color = f.text("noise");
  if (color == "white") return {NoiseColor::kWhite};
  if (color == "pink") return {NoiseColor::kPink};
  if (color == "brown") return {NoiseColor::kBrown};
  f.fail_at("noise", "unknown colour \"" + color + "\" (white, pink, brown)");
}

Instrument parse_instrument(const std::string& name, const Fields& f) {
  static const std::pair<const char*, Instrument> kInstruments[] = {
      {"marimba", Instrument::kMarimba},
      {"bell", Instrument::kBell},
      {"pluck", Instrument::kPluck},
      {"flute", Instrument::kFlute},
      {"pad", Instrument::kPad}};
  for (const auto& [key, instrument] : kInstruments) {
    if (name == key) return instrument;
  }
  f.fail_at("melody", "unknown instrument \"" + name + "\" (marimba, bell, pluck, flute, pad)");
}

/// Notes are written "C5/1 E5/0.5 r/1 C4+E4+G4/2": pitches joined by '+', then '/' and beats.
std::vector<Note> parse_notes(const std::string& text, double transpose, const Fields& f) {
  std::vector<Note> notes;
  std::istringstream words(text);
  std::string word;
  const double factor = std::pow(2.0, transpose / 12.0);
  while (words >> word) {
    Note note;
    // Without a slash, find returns npos, so substr takes the whole word as pitches and the note
    // keeps its default of one beat.
    const auto slash = word.find('/');
    const std::string pitches = word.substr(0, slash);
    if (slash != std::string::npos) {
      try {
        std::size_t used = 0;
        note.beats = std::stod(word.substr(slash + 1), &used);
        // stod stops at the first character it cannot use: for "1x" it reports 1 used character
        // out of 2, which makes the leftover an error. The throw lands in the catch below together
        // with stod's own invalid_argument and out_of_range, since all of them are logic_errors.
        if (used != word.size() - slash - 1) throw std::invalid_argument(word);
      } catch (const std::logic_error&) {
        f.fail_at("notes", "bad length in \"" + word + "\"");
      }
      if (!(note.beats > 0)) f.fail_at("notes", "note lengths must be above 0 in \"" + word + "\"");
    }
    // A rest is stored as a note without frequencies, so its beats still move the melody on.
    if (pitches != "r") {
      std::istringstream parts(pitches);
      std::string part;
      while (std::getline(parts, part, '+')) {
        try {
          note.hz.push_back(note_frequency(part) * factor);
        } catch (const RecipeError& e) {
          f.fail_at("notes", e.what());
        }
      }
    }
    notes.push_back(note);
  }
  if (notes.empty()) f.fail_at("notes", "a melody needs notes");
  return notes;
}

MelodySource parse_melody(Fields& f) {
  MelodySource melody;
  melody.instrument = parse_instrument(f.text("melody"), f);
  melody.bpm = f.positive("bpm", melody.bpm);
  melody.gate = f.positive("gate", melody.gate);
  const double transpose = f.number("transpose", 0);
  melody.notes = parse_notes(f.text("notes"), transpose, f);
  return melody;
}

Layer parse_layer(Fields f) {
  Layer layer;
  // The bools add up as 0 or 1 each. Keys of the kinds not chosen are never read, so a "bpm" in a
  // noise layer is refused by finish.
  const int kinds = f.has("noise") + f.has("tone") + f.has("melody");
  if (kinds != 1) f.fail("give exactly one of \"noise\", \"tone\", \"melody\"");
  if (f.has("noise")) layer.source = parse_noise(f);
  if (f.has("tone")) layer.source = parse_tone(f);
  if (f.has("melody")) layer.source = parse_melody(f);

  layer.at_ms = f.at_least_zero("at_ms", 0);
  // A missing duration stays empty instead of taking a default, because the renderer then derives
  // the length from the whole recipe. The fallback of 1 is never used, as the key is known to
  // exist.
  if (f.has("duration_ms")) layer.duration_ms = f.positive("duration_ms", 1);
  layer.gain = f.at_least_zero("gain", 1);
  if (f.has("envelope")) layer.envelope = parse_envelope(f.object("envelope"));
  if (f.has("filters")) {
    const json& list = f.raw("filters");
    if (!list.is_array()) f.fail_at("filters", "expected a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      layer.filters.push_back(
          parse_filter(Fields(list[i], f.path_of("filters") + "[" + std::to_string(i) + "]")));
    }
  }
  if (f.has("amp_mod")) layer.amp_mod = parse_amp_mod(f.object("amp_mod"));
  if (f.has("repeat")) layer.repeat = parse_repeat(f.object("repeat"));
  f.finish();
  return layer;
}

struct Defaults {
  double effect_peak_db = -3;
  double music_peak_db = -6;
  double lowpass_hz = 7000;
};

Recipe parse_recipe(const std::string& name, Fields f, const Defaults& defaults) {
  Recipe r;
  r.name = name;
  // Read only to check that it is a string and to mark it as used; the text itself is dropped.
  if (f.has("about")) f.text("about");
  r.duration_ms = f.number("duration_ms");
  if (!(r.duration_ms > 0 && r.duration_ms <= 60000)) {
    f.fail_at("duration_ms", "must be above 0 and at most 60000");
  }
  r.music = f.flag("music", false);
  // Since the name is the default seed, renaming a sound changes its random parts unless the
  // recipe gives a seed.
  r.seed = hash_name(name);
  if (f.has("seed")) {
    const json& seed = f.raw("seed");
    if (!seed.is_number_unsigned()) f.fail_at("seed", "expected a whole number");
    r.seed = seed.get<std::uint64_t>();
  }
  // "music" has to be read before this, as it selects the default peak. The range check that
  // follows applies to an inherited default as well as to a value in the recipe.
  r.peak_db = f.number("peak_db", r.music ? defaults.music_peak_db : defaults.effect_peak_db);
  if (!(r.peak_db < 0 && r.peak_db > -40)) f.fail_at("peak_db", "must be between -40 and 0");
  r.lowpass_hz = defaults.lowpass_hz;
  if (f.has("lowpass_hz")) r.lowpass_hz = f.frequency("lowpass_hz");
  if (f.has("loop")) {
    Fields loop = f.object("loop");
    r.loop = Loop{loop.positive("crossfade_ms", 1000)};
    // The default counts too: a 1500 ms recipe with an empty "loop" object fails, because 1000 ms
    // is more than 750.
    if (r.loop->crossfade_ms > r.duration_ms / 2) {
      loop.fail_at("crossfade_ms", "must be at most half the duration");
    }
    loop.finish();
  }
  if (f.has("reverb")) {
    Fields rv = f.object("reverb");
    Reverb reverb;
    reverb.mix = rv.at_least_zero("mix", reverb.mix);
    reverb.size = rv.at_least_zero("size", reverb.size);
    reverb.damping = rv.at_least_zero("damping", reverb.damping);
    if (reverb.mix > 1 || reverb.size > 1 || reverb.damping > 1) {
      rv.fail("mix, size and damping are 0 to 1");
    }
    rv.finish();
    r.reverb = reverb;
  }
  const json& layers = f.raw("layers");
  if (!layers.is_array() || layers.empty()) f.fail_at("layers", "expected a list of layers");
  for (std::size_t i = 0; i < layers.size(); ++i) {
    r.layers.push_back(
        parse_layer(Fields(layers[i], f.path_of("layers") + "[" + std::to_string(i) + "]")));
  }
  f.finish();
  return r;
}

bool valid_asset_name(const std::string& name) {
  // The name becomes part of the output file name, so path separators and dots are kept out.
  // Taking unsigned char matters because isalnum is undefined for negative values.
  return !name.empty() && std::all_of(name.begin(), name.end(),
                                      [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::size_t Recipe::sample_count() const {
  return static_cast<std::size_t>(std::llround(duration_ms * kSampleRate / 1000.0));
}

double note_frequency(const std::string& name) {
  // Semitones above the C of the same octave, indexed by the letter's distance from A.
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw RecipeError("bad note \"" + name + "\"");
  }
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  // Exactly one octave digit from 0 to 8 must remain. The length is compared first, so "C#" is
  // refused before a digit is looked for.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
    throw RecipeError("bad note \"" + name + "\"");
  }
  // A4 gives 12 * 5 + 9 = 69 and thus 440 Hz; C5 gives 72, three semitones higher. An accidental
  // may cross the octave: Cb4 gives 59, the same as B3.
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

RecipeBook parse_recipes(const std::string& text, const std::string& origin) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    throw RecipeError(origin + ": not valid JSON: " + e.what());
  }
  try {
    Fields top(root, origin);
    Defaults defaults;
    RecipeBook book;
    if (top.has("defaults")) {
      Fields d = top.object("defaults");
      defaults.effect_peak_db = d.number("effect_peak_db", defaults.effect_peak_db);
      defaults.music_peak_db = d.number("music_peak_db", defaults.music_peak_db);
      if (d.has("lowpass_hz")) defaults.lowpass_hz = d.frequency("lowpass_hz");
      book.ogg_quality = d.number("ogg_quality", book.ogg_quality);
      if (book.ogg_quality < -0.1 || book.ogg_quality > 1) {
        d.fail_at("ogg_quality", "must be from -0.1 to 1");
      }
      d.finish();
    }
    const json& sounds = top.raw("sounds");
    if (!sounds.is_object() || sounds.empty()) top.fail_at("sounds", "expected named recipes");
    // The library's default object type keeps its keys ordered, which is what sorts the book's
    // recipes by name.
    for (const auto& [name, recipe] : sounds.items()) {
      if (!valid_asset_name(name)) {
        top.fail_at("sounds", "\"" + name + "\" is not a valid asset name (letters, digits, _)");
      }
      book.recipes.push_back(parse_recipe(name, Fields(recipe, origin + ": " + name), defaults));
    }
    top.finish();
    return book;
  } catch (const json::exception& e) {
    // Handles the library's access and conversion errors; a RecipeError is not a json::exception
    // and passes through unchanged.
    throw RecipeError(origin + ": " + e.what());
  }
}

RecipeBook load_recipes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_recipes(text.str(), path.string());
}

}  // namespace selvora::synth
