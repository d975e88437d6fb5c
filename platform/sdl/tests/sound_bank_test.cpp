/*
 * Checks how the sounds listed in a JSON manifest become mono 16-bit samples at the mixer's rate.
 * The tests that load a bank build a real folder of sound files, write sounds.json beside them and
 * call load_sound_bank, then look at both halves of the result: the list of errors and the bank
 * itself. One test skips the files and feeds floats straight to to_16_bit. The table of broken
 * manifests at the end shows that a bad entry costs one error and leaves its good neighbour
 * loaded.
 */
#include "platform/sdl/sound_bank.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/sdl/sound_decoder.hpp"
#include "sound_files.hpp"
#include "temp_folder.hpp"

namespace selvora::sdl {
namespace {

using testing::TempFolder;

TEST(SoundBank, DecodesMonoWavExactly) {
  TempFolder folder;
  testing::write_wav16(folder.path() / "click.wav", {0, 16384, -16384, 32767, -32768}, 1, kMixRate);
  folder.write("sounds.json", R"({"click": {"file": "click.wav", "length_ms": 0.11}})");
  const SoundBankLoad load = load_sound_bank(folder.path() / "sounds.json");
  // The message after << is evaluated only when the assertion fails, so front() is never called on
  // an empty list.
  ASSERT_TRUE(load.errors.empty()) << load.errors.front();
  const SoundAsset* click = load.bank.find("click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32768}));
  // Five samples at 44100 Hz last about 0.113 ms, so 0.11 can only be the manifest's figure, not
  // one counted from the samples.
  EXPECT_DOUBLE_EQ(click->length_ms, 0.11);
}

TEST(SoundBank, MixesStereoDownAndConvertsTheRate) {
  TempFolder folder;
  // 100 ms of stereo at 22050 Hz: left 0.5, right 0.25; mono at 44100 Hz holds 0.375 (12288).
  std::vector<std::int16_t> stereo;
  // Samples are interleaved, left then right, so 2205 pairs make 4410 values but only 2205 frames.
  for (int i = 0; i < 2205; ++i) stereo.insert(stereo.end(), {16384, 8192});
  testing::write_wav16(folder.path() / "pad.wav", stereo, 2, 22050);
  folder.write("sounds.json", R"({"pad": {"file": "pad.wav", "length_ms": 100}})");
  const SoundBankLoad load = load_sound_bank(folder.path() / "sounds.json");
  ASSERT_TRUE(load.errors.empty()) << load.errors.front();
  const SoundAsset* pad = load.bank.find("pad");
  ASSERT_NE(pad, nullptr);
  // Twice the rate turns 2205 frames into 4410; the slack of 4 leaves room for rounding at the
  // ends of the conversion.
  EXPECT_NEAR(static_cast<double>(pad->samples.size()), 4410, 4);
  // Read from the middle, far from both ends, where a rate filter can disturb a constant level.
  EXPECT_NEAR(pad->samples[pad->samples.size() / 2], 12288, 300);
}

TEST(SoundBank, DecodesOggVorbis) {
  TempFolder folder;
  std::vector<float> tone(11025);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] =
        0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * static_cast<double>(i) / kMixRate));
  }
  testing::write_ogg(folder.path() / "tone.ogg", tone, kMixRate);
  folder.write("sounds.json", R"({"tone": {"file": "tone.ogg", "length_ms": 250}})");
  const SoundBankLoad load = load_sound_bank(folder.path() / "sounds.json");
  ASSERT_TRUE(load.errors.empty()) << load.errors.front();
  const SoundAsset* decoded = load.bank.find("tone");
  ASSERT_NE(decoded, nullptr);
  // The codec is lossy but the length is not: the position in the last page lets the decoder cut
  // the padding of the final block, leaving exactly 11025 samples, 250 ms.
  ASSERT_EQ(decoded->samples.size(), tone.size());
  int peak = 0;
  for (const std::int16_t s : decoded->samples) peak = std::max(peak, std::abs(int{s}));
  // Lossy coding shifts single samples, so only the peak is compared, within about 10 percent.
  EXPECT_NEAR(peak, 16384, 1600);  // 0.5
}

// The scale is 32768. A step of -0.6 gives -1, where cutting off the fraction would give 0. Full
// scale is lopsided: -1 fits as -32768, but 1 would be 32768 and stops at 32767, and 1.2 would be
// about 39321, which must not wrap round to a negative sample.
TEST(SoundBank, FloatsBecomeTheNearest16BitStepAndStopAtFullScale) {
  const std::vector<float> in{
      0, 0.5f, -0.5f, 1 / 32768.0f, 0.4f / 32768, -0.6f / 32768, 32767 / 32768.0f,
      1, -1,   1.2f,  -1.7f};
  EXPECT_EQ(to_16_bit(in), (std::vector<std::int16_t>{0, 16384, -16384, 1, 0, -1, 32767, 32767,
                                                      -32768, 32767, -32768}));
}

struct BadManifest {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* manifest;  // null: there is no manifest
  const char* expected;  // a part of the one error
};

class SoundBankErrors : public ::testing::TestWithParam<BadManifest> {};

// Every case gets the same folder of files, and only the manifest differs, so the error can come
// only from what that manifest says or names.
TEST_P(SoundBankErrors, NameTheFileAndTheSoundAndKeepTheRest) {
  TempFolder folder;
  // 441 samples are 10 ms at 44100 Hz, the length the manifests give for this sound.
  testing::write_wav16(folder.path() / "good.wav", std::vector<std::int16_t>(441), 1, kMixRate);
  folder.write("garbage.wav", "this is not a sound");
  folder.write("garbage.ogg", "this is not a sound either");
  folder.write("notes.txt", "a text");
  // Beyond what a sound of the book can be: each is refused before it is decoded.
  // A second of a busy sound spans several pages, so that only the last one claims 2^62.
  std::vector<float> busy(kMixRate);
  // A cheap noise between -0.5 and 0.499, the same on every run (i = 1 gives 0.419); noise
  // compresses badly, which is what fills the pages.
  for (std::size_t i = 0; i < busy.size(); ++i)
    busy[i] = static_cast<float>(i * 7919 % 1000) / 1000 - 0.5f;
  testing::write_ogg(folder.path() / "endless.ogg", busy, kMixRate, std::int64_t{1} << 62);
  testing::write_wav16(folder.path() / "slow.wav", std::vector<std::int16_t>(64), 1, 1);
  testing::write_wav16(folder.path() / "empty.wav", {}, 1, kMixRate);
  // 300 values divide evenly into 100 frames of three channels, so the channel count is the only
  // thing wrong.
  testing::write_wav16(folder.path() / "three.wav", std::vector<std::int16_t>(300), 3, kMixRate);
  if (GetParam().manifest) folder.write("sounds.json", GetParam().manifest);
  const SoundBankLoad load = load_sound_bank(folder.path() / "sounds.json");
  // Stops here on any other count, because the next lines read errors[0].
  ASSERT_EQ(load.errors.size(), 1u);
  EXPECT_NE(load.errors[0].find("sounds.json"), std::string::npos) << load.errors[0];
  EXPECT_NE(load.errors[0].find(GetParam().expected), std::string::npos) << load.errors[0];
  // Looks for the word in the manifest's text, so a new row that mentions "good" must also define
  // it as a loadable sound. Rows without it expect find to return null.
  const bool names_good =
      GetParam().manifest && std::string(GetParam().manifest).find("good") != std::string::npos;
  EXPECT_EQ(load.bank.find("good") != nullptr, names_good);
}

// Apart from the first three rows, where the manifest itself is unusable, each row pairs the good
// sound with one faulty entry. In NoLength both entries use good.wav, so only the absent length
// can be to blame.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundBankErrors,
    ::testing::Values(
        BadManifest{"NoManifest", nullptr, "cannot open"},
        BadManifest{"NotJson", "{ broken", "not valid JSON"},
        BadManifest{"NotAnObject", "[1, 2]", "not a JSON object"},
        BadManifest{
            "NoLength",
            R"({"good": {"file": "good.wav", "length_ms": 10}, "bad": {"file": "good.wav"}})",
            "\"bad\""},
        BadManifest{"MissingFile",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "gone": {"file": "gone.wav", "length_ms": 10}})",
                    "gone.wav"},
        BadManifest{"BrokenWav",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "bad": {"file": "garbage.wav", "length_ms": 10}})",
                    "garbage.wav"},
        BadManifest{"BrokenOgg",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "bad": {"file": "garbage.ogg", "length_ms": 10}})",
                    "garbage.ogg"},
        BadManifest{"OggClaimingCenturies",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "bad": {"file": "endless.ogg", "length_ms": 10}})",
                    "endless.ogg: longer than 10 minutes"},
        BadManifest{"WavAtOneHertz",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "bad": {"file": "slow.wav", "length_ms": 10}})",
                    "slow.wav: a rate of 1 Hz"},
        BadManifest{"WavWithoutData",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "bad": {"file": "empty.wav", "length_ms": 10}})",
                    "empty.wav: no sound in it"},
        BadManifest{"WavOfThreeChannels",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "bad": {"file": "three.wav", "length_ms": 10}})",
                    "three.wav: 3 channels"},
        BadManifest{"NotASoundFile",
                    R"({"good": {"file": "good.wav", "length_ms": 10},
                        "bad": {"file": "notes.txt", "length_ms": 10}})",
                    "not a .wav or .ogg"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora::sdl
