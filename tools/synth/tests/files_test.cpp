#include <gtest/gtest.h>

#include <cmath>

#include "build.hpp"
#include "decode.hpp"
#include "recipe_parser.hpp"

namespace selvora::synth {
namespace {

Recipe one_recipe(double duration_ms, bool music) {
  const std::string text = R"({"sounds": {"X": {"duration_ms": )" + std::to_string(duration_ms) +
                           R"(, "music": )" + (music ? "true" : "false") +
                           R"(, "layers": [{"tone": "saw", "pitch": 330}]}}})";
  return parse_recipes(text, "test").recipes.at(0);
}

TEST(OggFile, DecodesToExactlyOnePassBelowFullScale) {
  // Music and effects, long and short; 1000.01 ms is not a whole number of samples: the count is
  // rounded, and the decoded stream must agree.
  for (auto [ms, music] : {std::pair{1200.0, true}, std::pair{3500.0, false},
                           std::pair{1000.01, false}, std::pair{40.0, false}}) {
    const Recipe recipe = one_recipe(ms, music);
    const Asset asset = build_asset(recipe, 0.4);
    EXPECT_EQ(asset.file, "X.ogg");
    const Decoded decoded = decode_ogg(asset.bytes);
    EXPECT_EQ(decoded.channels, 1);
    EXPECT_EQ(decoded.rate, 44100);
    EXPECT_EQ(decoded.samples.size(), recipe.sample_count()) << ms;
    float peak = 0;
    for (float s : decoded.samples) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
  }
}

}  // namespace
}  // namespace selvora::synth
