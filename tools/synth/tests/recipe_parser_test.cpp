/*
 * Checks that the recipe parser rejects faulty JSON with an error that points to the place of the
 * fault, and that valid recipes come out sorted and with defaults filled in. The rejections are
 * driven by a table: each BadRecipe carries a text and a part of the expected message, and one
 * parameterized test runs them all. Separate tests cover note frequencies and the defaults.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recipe_parser.hpp"

namespace selvora::synth {
namespace {

// The body is pasted in as raw JSON and may itself be malformed. The fixed name HOP is why the
// expected messages start their path with it.
std::string with_sound(const std::string& body) {
  return R"({"sounds": {"HOP": )" + body + "}}";
}

struct BadRecipe {
  std::string name;
  std::string text;
  std::string message;  // a part of the error that points to the fault
};

// GoogleTest finds this by argument-dependent lookup and prints the short case name instead of the
// whole struct. It must stay in the namespace of BadRecipe.
void PrintTo(const BadRecipe& recipe, std::ostream* out) {
  *out << recipe.name;
}

class RejectedRecipe : public testing::TestWithParam<BadRecipe> {};

TEST_P(RejectedRecipe, NamesThePlaceOfTheFault) {
  try {
    // FAIL returns from the test without throwing, so the handler below sees only errors from the
    // parser. An exception of another type is not caught here and fails the test as well.
    parse_recipes(GetParam().text, "recipes.json");
    FAIL() << "accepted: " << GetParam().text;
  } catch (const RecipeError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// A valid layer, so that a case built on it has its fault elsewhere.
const std::string kTone = R"({"tone": "sine", "pitch": 440})";

// The lambda at the end turns each case's name into part of the test name, so names must be unique
// and hold only letters, digits or underscores. Each text has a single fault, as a second one
// could be reported first: the crossfade case, for example, asks for 80 ms where half of its 100
// ms allows 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedRecipe,
    testing::Values(
        BadRecipe{"NotJson", "{", "recipes.json: not valid JSON"},
        BadRecipe{"UnknownTopField",
                  R"({"sounds": {"HOP": {"duration_ms": 1, "layers": [{"noise": "white"}]}},
                    "sound": {}})",
                  "recipes.json: unknown field \"sound\""},
        BadRecipe{"MissingDuration", with_sound(R"({"layers": [)" + kTone + "]}"),
                  "HOP: missing \"duration_ms\""},
        BadRecipe{"DurationNotANumber",
                  with_sound(R"({"duration_ms": "long", "layers": [)" + kTone + "]}"),
                  "HOP.duration_ms: expected a number"},
        BadRecipe{"NoLayers", with_sound(R"({"duration_ms": 100, "layers": []})"), "HOP.layers"},
        BadRecipe{"MissingPitch",
                  with_sound(R"({"duration_ms": 100, "layers": [{"tone": "sine", "pich": 4}]})"),
                  "HOP.layers[0]: missing \"pitch\""},
        BadRecipe{"MisspeltEnvelopeField",
                  with_sound(R"({"duration_ms": 100, "layers": [{"tone": "sine", "pitch": 440,
                   "envelope": {"atack_ms": 3}}]})"),
                  "HOP.layers[0].envelope: unknown field \"atack_ms\""},
        BadRecipe{"UnknownNoiseColour",
                  with_sound(R"({"duration_ms": 100, "layers": [{"noise": "blue"}]})"),
                  "HOP.layers[0].noise: unknown colour \"blue\""},
        BadRecipe{"TwoFilterTypes", with_sound(R"({"duration_ms": 100, "layers": [{"noise": "pink",
                   "filters": [{"lowpass": 500, "highpass": 100}]}]})"),
                  "HOP.layers[0].filters[0]: give exactly one of"},
        BadRecipe{"BadNoteName", with_sound(R"({"duration_ms": 100, "layers": [{"melody": "pluck",
                   "notes": "C5 H5"}]})"),
                  "HOP.layers[0].notes: bad note \"H5\""},
        BadRecipe{"BadNoteLength", with_sound(R"({"duration_ms": 100, "layers": [{"melody": "pluck",
                   "notes": "C5/x"}]})"),
                  "HOP.layers[0].notes: bad length in \"C5/x\""},
        BadRecipe{
            "CrossfadeTooLong", with_sound(R"({"duration_ms": 100, "loop": {"crossfade_ms": 80},
                   "layers": [)" + kTone + "]}"),
            "HOP.loop.crossfade_ms: must be at most half the duration"},
        BadRecipe{"PeakAboveFullScale",
                  with_sound(R"({"duration_ms": 100, "peak_db": 1, "layers": [)" + kTone + "]}"),
                  "HOP.peak_db"},
        BadRecipe{"BadAssetName",
                  R"({"sounds": {"bad name": {"duration_ms": 1, "layers": [{"noise": "white"}]}}})",
                  "\"bad name\" is not a valid asset name"}),
    [](const testing::TestParamInfo<BadRecipe>& param) { return param.param.name; });

TEST(NoteFrequency, FollowsEqualTemperamentFromA4) {
  // Each semitone multiplies by the twelfth root of 2: C5 lies three above A4, so 440 * 2^(3/12) =
  // 523.251. A#4 and Bb4 are two spellings of one pitch.
  const std::pair<const char*, double> kNotes[] = {
      {"A4", 440.0},    {"A3", 220.0},    {"C4", 261.626}, {"C5", 523.251},
      {"A#4", 466.164}, {"Bb4", 466.164}, {"E6", 1318.51}};
  for (const auto& [name, hz] : kNotes) EXPECT_NEAR(note_frequency(name), hz, 0.01) << name;
}

TEST(Recipes, AreSortedByNameWithDefaultsApplied) {
  // ZIP comes first in the text, so the order checked below shows the sorting. Neither sound gives
  // its own peak_db: ALBA is music and takes -8, ZIP is an effect and takes -4.
  const RecipeBook book = parse_recipes(
      R"({"defaults": {"effect_peak_db": -4, "music_peak_db": -8},
          "sounds": {"ZIP": {"duration_ms": 100, "layers": [{"noise": "white"}]},
                     "ALBA": {"duration_ms": 4000, "music": true, "layers": [{"noise": "white"}]}}})",
      "test");
  ASSERT_EQ(book.recipes.size(), 2u);
  EXPECT_EQ(book.recipes[0].name, "ALBA");
  EXPECT_EQ(book.recipes[0].peak_db, -8);
  EXPECT_EQ(book.recipes[0].file_name(), "ALBA.ogg");
  EXPECT_EQ(book.recipes[1].peak_db, -4);
  EXPECT_EQ(book.recipes[1].file_name(), "ZIP.ogg");
}

}  // namespace
}  // namespace selvora::synth
