/*
 * Renders small recipes and measures the raw samples before any encoding, so the limits can be
 * tighter than for finished files. The tests cover the final level, the timing of repeats, the
 * loop seam and silence. Levels are compared as ratios or against the known peak, because
 * rendering rescales the whole mix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "recipe_parser.hpp"
#include "render.hpp"

namespace selvora::synth {
namespace {

Recipe recipe_from(const std::string& body) {
  return parse_recipes(R"({"sounds": {"X": )" + body + "}}", "test").recipes.at(0);
}

// Covers from up to but not including to, which must not exceed the sample count.
double peak_of(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

TEST(Render, PeakSitsAtTheRecipesLevel) {
  const std::pair<std::string, double> kCases[] = {
      {R"({"duration_ms": 300, "layers": [{"noise": "pink"}]})", -3},
      {R"({"duration_ms": 300, "music": true, "layers": [{"noise": "pink"}]})", -6},
      {R"({"duration_ms": 300, "peak_db": -12, "layers": [{"tone": "saw", "pitch": 200,
           "gain": 40}]})",
       -12}};
  // The first two cases rely on the default peaks. The last has a gain of 40 and must still land
  // on -12 dB, since the level is set after the layers are mixed.
  for (const auto& [body, db] : kCases) {
    const Recipe recipe = recipe_from(body);
    const std::vector<double> s = render_recipe(recipe);
    ASSERT_EQ(s.size(), recipe.sample_count());
    EXPECT_NEAR(20 * std::log10(peak_of(s, 0, s.size())), db, 1e-6) << body;
  }
}

TEST(Render, RepeatsStartAtTheirIntervalsAndFade) {
  const Recipe recipe = recipe_from(R"({"duration_ms": 400, "layers": [
      {"tone": "sine", "pitch": 1000, "duration_ms": 30,
       "repeat": {"count": 3, "every_ms": 100, "gain_step": 0.5}}]})");
  const std::vector<double> s = render_recipe(recipe);
  auto window = [&](double from_ms, double to_ms) {
    return peak_of(s, std::size_t(from_ms * 44.1), std::size_t(to_ms * 44.1));
  };
  // Bursts of 30 ms start every 100 ms; the quiet windows keep 5 ms away from them on both sides.
  // The third burst has a quarter of the first one's level, about 0.18, and so still passes 0.1.
  for (double at : {0.0, 100.0, 200.0}) {
    EXPECT_GT(window(at, at + 30), 0.1) << at;
    EXPECT_LT(window(at + 35, at + 95), 0.01) << at;
  }
  EXPECT_LT(window(300, 400), 0.01);
  EXPECT_NEAR(window(100, 130) / window(0, 30), 0.5, 0.02);
  EXPECT_NEAR(window(200, 230) / window(100, 130), 0.5, 0.02);
}

TEST(Render, LoopEndRunsSmoothlyIntoItsStart) {
  // 1010 ms of 110 Hz is not a whole number of cycles, and the second tone sounds on past the end:
  // without the bed's crossfade or the fold-back of what rings on, the loop would jump somewhere.
  const Recipe recipe = recipe_from(R"({"duration_ms": 1010, "music": true,
      "loop": {"crossfade_ms": 300}, "layers": [
        {"tone": "sine", "pitch": 110},
        {"tone": "sine", "pitch": 165, "at_ms": 800, "duration_ms": 400, "gain": 0.5,
         "envelope": {"attack_ms": 50, "release_ms": 100}}]})");
  const std::vector<double> s = render_recipe(recipe);
  // The jump from the previous sample, taken in a circle: sample 0 is compared with the last one.
  // Adding the size first keeps the unsigned index from going below zero.
  auto step = [&](std::size_t i) { return std::abs(s[i] - s[(i + s.size() - 1) % s.size()]); };
  double steady = 0;  // the bed alone, away from the seam and the second tone
  // From 350 to 750 ms: after the 300 ms crossfade and before the second tone at 800 ms.
  for (std::size_t i = 44100 * 35 / 100; i < 44100 * 75 / 100; ++i)
    steady = std::max(steady, step(i));
  for (std::size_t i = 0; i < s.size(); ++i) ASSERT_LT(step(i), 4 * steady) << "at sample " << i;
  // The second tone lasts until 1200 ms, so its last 190 ms are folded onto the start.
  EXPECT_GT(peak_of(s, 0, 441), 0.3);  // the second tone carries on at the start
}

TEST(Render, LoopBedKeepsItsLoudnessThroughTheSeam) {
  const Recipe recipe = recipe_from(R"({"duration_ms": 2000, "music": true,
      "loop": {"crossfade_ms": 500}, "layers": [{"noise": "white"}]})");
  const std::vector<double> s = render_recipe(recipe);
  // 2205 samples, or 50 ms, short enough for a dip inside the 500 ms crossfade to show.
  const std::size_t window = 44100 / 20;
  double loudest = 0;
  double softest = 1e9;
  for (std::size_t from = 0; from + window <= s.size(); from += window) {
    double energy = 0;
    for (std::size_t i = from; i < from + window; ++i) energy += s[i] * s[i];
    loudest = std::max(loudest, energy);
    softest = std::min(softest, energy);
  }
  // Two unrelated noises faded in straight lines would have half the energy midway, a ratio of
  // about 1.41, and fail.
  EXPECT_LT(std::sqrt(loudest / softest), 1.2);
}

TEST(Render, SilenceIsAnError) {
  const Recipe recipe = recipe_from(R"({"duration_ms": 100, "layers": [
      {"noise": "white", "gain": 0}]})");
  // With a peak of zero, no factor could bring the mix to the recipe's level.
  EXPECT_THROW(render_recipe(recipe), RecipeError);
}

}  // namespace
}  // namespace selvora::synth
