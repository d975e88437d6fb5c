/*
 * Builds assets from a recipe with a single saw tone and checks the encoded bytes, WAV field by
 * field and Ogg by decoding it. The expected length comes from the recipe's own sample count, so
 * an encoder that rounds differently is caught. The durations also pin the choice of format: an
 * effect of 2999 ms is still WAV, while one of 3500 ms is Ogg.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "build.hpp"
#include "decode.hpp"
#include "recipe_parser.hpp"

namespace selvora::synth {
namespace {

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
  // WAV numbers are little-endian. The top byte is widened to unsigned first, because shifting it
  // as an int could reach the sign bit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t u16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool tag_at(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  // Compares exactly four bytes, as tags in the file have no terminating zero.
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

Recipe one_recipe(double duration_ms, bool music) {
  const std::string text = R"({"sounds": {"X": {"duration_ms": )" + std::to_string(duration_ms) +
                           R"(, "music": )" + (music ? "true" : "false") +
                           R"(, "layers": [{"tone": "saw", "pitch": 330}]}}})";
  return parse_recipes(text, "test").recipes.at(0);
}

TEST(WavFile, HeaderMatchesTheSampleCount) {
  // 1000.01 ms is not a whole number of samples: the count is rounded, and the header must agree.
  for (double ms : {1.0, 250.0, 1000.01, 2999.0}) {
    const Recipe recipe = one_recipe(ms, false);
    const Asset asset = build_asset(recipe, 0.4);
    const std::vector<std::uint8_t>& b = asset.bytes;
    const std::size_t samples = recipe.sample_count();
    // Fatal on failure, since the header reads below need these bytes to exist.
    ASSERT_EQ(b.size(), 44 + 2 * samples) << ms;
    EXPECT_TRUE(tag_at(b, 0, "RIFF") && tag_at(b, 8, "WAVE") && tag_at(b, 12, "fmt ") &&
                tag_at(b, 36, "data"));
    // The RIFF size leaves out its own field and the tag before it, 8 bytes together.
    EXPECT_EQ(u32_at(b, 4), b.size() - 8);
    EXPECT_EQ(u16_at(b, 20), 1);  // PCM
    EXPECT_EQ(u16_at(b, 22), 1);  // mono
    EXPECT_EQ(u32_at(b, 24), 44100u);
    // Bytes per second: 44100 samples of 2 bytes.
    EXPECT_EQ(u32_at(b, 28), 88200u);
    EXPECT_EQ(u16_at(b, 32), 2);
    EXPECT_EQ(u16_at(b, 34), 16);
    EXPECT_EQ(u32_at(b, 40), 2 * samples);
    EXPECT_EQ(asset.file, "X.wav");
    EXPECT_EQ(asset.length_ms, std::lround(samples * 1000.0 / 44100));
  }
}

TEST(OggFile, DecodesToExactlyOnePassBelowFullScale) {
  // Music goes to Ogg whatever its length, and so does a long effect.
  for (auto [ms, music] : {std::pair{1200.0, true}, std::pair{3500.0, false}}) {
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
    // The default peaks of -6 dB for music and -3 dB for effects are about 0.50 and 0.71, well
    // above this.
    EXPECT_GT(peak, 0.3f);
  }
}

}  // namespace
}  // namespace selvora::synth
