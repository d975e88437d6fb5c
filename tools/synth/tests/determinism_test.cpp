#include <gtest/gtest.h>

#include "build.hpp"
#include "recipe_parser.hpp"

namespace selvora::synth {
namespace {

// Noise, repeats with jitter, a melody with breath noise and reverb: every random part at once.
constexpr const char* kRecipes = R"({
  "sounds": {
    "RUSTLE": {"duration_ms": 400, "layers": [
      {"noise": "pink", "filters": [{"bandpass": 2000, "to": 900}], "amp_mod": {"hz": 30, "random": true},
       "repeat": {"count": 3, "every_ms": 90, "pitch_jitter": 1, "time_jitter_ms": 20}}]},
    "TUNE": {"duration_ms": 1500, "music": true, "reverb": {"mix": 0.3},
      "layers": [{"melody": "flute", "bpm": 240, "notes": "C5 E5 G5/2"}]}
  }
})";

TEST(Determinism, SameRecipeGivesTheSameBytes) {
  // Parsed and rendered twice from scratch: nothing may carry over between the two runs.
  const RecipeBook first = parse_recipes(kRecipes, "test");
  const RecipeBook second = parse_recipes(kRecipes, "test");
  ASSERT_EQ(first.recipes.size(), 2u);
  for (std::size_t i = 0; i < first.recipes.size(); ++i) {
    EXPECT_EQ(build_asset(first.recipes[i], first.ogg_quality).bytes,
              build_asset(second.recipes[i], second.ogg_quality).bytes)
        << first.recipes[i].name;
  }
}

TEST(Determinism, TheSeedChangesTheNoise) {
  RecipeBook book = parse_recipes(kRecipes, "test");
  Recipe reseeded = book.recipes.at(0);
  reseeded.seed += 1;
  EXPECT_NE(build_asset(book.recipes.at(0), book.ogg_quality).bytes,
            build_asset(reseeded, book.ogg_quality).bytes);
}

}  // namespace
}  // namespace selvora::synth
