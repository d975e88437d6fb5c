/*
 * Drives a MixerCore by hand, with no audio device, over a bank of two synthetic sounds, and
 * checks both the samples it writes and what it reports about its channels. A test plays sounds,
 * moves time on by mixing buffers or by advance(), then reads position() and playing(). Time
 * exists only as frames: nothing moves between those calls, so each expected position comes from a
 * frame count at 44100 a second.
 */
#include "platform/sdl/mixer_core.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace selvora::sdl {
namespace {

// 100 ms at 44100 Hz; sample i holds the step i (i / 32768 mixed) so that every frame mixed can be
// recognised.
constexpr int kRampFrames = 4410;

SoundBank ramp_bank() {
  std::vector<std::int16_t> ramp(kRampFrames);
  // The highest step, 4409, fits 16 bits, and dividing by 32768 is exact in a float, so
  // neighbouring steps stay distinct after mixing.
  for (int i = 0; i < kRampFrames; ++i) ramp[i] = static_cast<std::int16_t>(i);
  SoundBank bank;
  bank.add("ramp", std::move(ramp), 100);
  bank.add("loud", std::vector<std::int16_t>(kRampFrames, 24576), 100);  // 0.75
  return bank;
}

// Mixes `frames` frames in device-sized buffers, as the audio callback would.
void mix_in_buffers(MixerCore& mixer, std::int64_t frames) {
  // Two samples a frame. The last buffer may be short: 4410 frames go as eight of 512 and one of
  // 314, so the count mixed is exact.
  std::vector<float> buffer(512 * 2);
  while (frames > 0) {
    const int n = static_cast<int>(std::min<std::int64_t>(frames, 512));
    mixer.mix(buffer.data(), n, 2);
    frames -= n;
  }
}

struct PassCase {
  const char* name;
  double from_ms;
  int loops;
  std::int64_t frames;
  // Within the sound, not since the play: in ThirdPass 4851 frames are two passes of 2205 and 441
  // more, 10 ms past the start at 50, so 60. A finished channel reports the sound's full length,
  // 100.
  double position_ms;
  bool playing;
};

class MixerPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(MixerPasses, PositionWithinThePassMixedOrSkipped) {
  const PassCase& c = GetParam();
  // A fresh mixer for each way, as both must reach the same state from the start: a skip by
  // advance() over several pass ends must land where mixing the same frames does.
  for (const bool mixed : {true, false}) {
    MixerCore mixer(ramp_bank());
    const ChannelId channel = mixer.play("ramp", c.from_ms, c.loops);
    if (mixed) {
      mix_in_buffers(mixer, c.frames);
    } else {
      mixer.advance(c.frames);
    }
    EXPECT_DOUBLE_EQ(mixer.position(channel), c.position_ms) << (mixed ? "mixed" : "skipped");
    EXPECT_EQ(mixer.playing(channel), c.playing) << (mixed ? "mixed" : "skipped");
  }
}

// The ramp is 4410 frames (100 ms); from 50 ms a pass is 2205 frames.
INSTANTIATE_TEST_SUITE_P(
    Table, MixerPasses,
    ::testing::Values(PassCase{"StartsWhereAsked", 50, 0, 0, 50, true},
                      PassCase{"TenMsIn", 0, 0, 441, 10, true},
                      PassCase{"OneFrameBeforeTheEnd", 0, 0, 4409, 1000.0 * 4409 / 44100, true},
                      PassCase{"FinishedReportsLength", 0, 0, 4410, 100, false},
                      PassCase{"LongAfterTheEnd", 0, 0, 100000, 100, false},
                      PassCase{"NextPassBeginsAtTheStart", 50, 2, 2205, 50, true},
                      PassCase{"ThirdPass", 50, 2, 2205 * 2 + 441, 60, true},
                      PassCase{"AllPassesDone", 50, 2, 2205 * 3, 100, false},
                      PassCase{"NegativeLoopsPlayOnce", 50, -3, 2205, 100, false},
                      PassCase{"StartBeyondTheEndNeverSounds", 150, 3, 0, 100, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MixerCore, EveryPassReplaysFromTheStartFrame) {
  MixerCore mixer(ramp_bank());
  mixer.play("ramp", 90, 1);  // frames 3969..4409, twice
  // 441 frames. Frame 441 of the output must be step 3969 again, not 0, since a repeat begins at
  // the start frame of the play.
  const int pass = kRampFrames - 3969;
  std::vector<float> out((2 * pass + 10) * 2);
  mixer.mix(out.data(), 2 * pass + 10, 2);
  for (int i = 0; i < 2 * pass; ++i) {
    const float expected = static_cast<float>(3969 + i % pass) / 32768.0f;
    ASSERT_FLOAT_EQ(out[2 * i], expected) << "frame " << i;
    ASSERT_FLOAT_EQ(out[2 * i + 1], expected) << "frame " << i;
  }
  EXPECT_EQ(out[4 * pass], 0.0f);  // silence once both passes are through
}

TEST(MixerCore, ChannelsAddUpAndClip) {
  MixerCore mixer(ramp_bank());
  mixer.play("loud", 0, 0);
  std::vector<float> out(2);
  mixer.mix(out.data(), 1, 1);
  EXPECT_FLOAT_EQ(out[0], 0.75f);
  // The first sound is still playing, so the sum is 1.5, held to 1.
  mixer.play("loud", 0, 0);
  mixer.mix(out.data(), 2, 1);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[1], 1.0f);
}

// The master gain scales the whole mix before it is clipped; a change glides over one buffer,
// every channel of a frame alike, and then holds.
TEST(MixerCore, MasterGainScalesTheMixAndGlidesToANewValue) {
  MixerCore mixer(ramp_bank());
  mixer.play("loud", 0, 0);
  mixer.play("loud", 0, 0);  // 1.5 before the gain: clipped at full gain
  mixer.set_gain(0.5);
  std::vector<float> out(4 * 2);
  mixer.mix(out.data(), 4, 2);
  for (int frame = 0; frame < 4; ++frame) {
    // The glide reaches the new gain on the buffer's last frame: 0.875, 0.75, 0.625, 0.5. With the
    // sum at 1.5 the first two frames still clip and the others give 0.9375 and 0.75.
    const float gain = 1.0f - 0.5f * static_cast<float>(frame + 1) / 4;
    EXPECT_FLOAT_EQ(out[frame * 2], std::min(1.0f, 1.5f * gain)) << frame;
    EXPECT_FLOAT_EQ(out[frame * 2 + 1], out[frame * 2]) << frame;
  }
  mixer.mix(out.data(), 4, 2);
  for (float sample : out) EXPECT_FLOAT_EQ(sample, 0.75f);

  // Gains outside 0 to 1 are held to that range.
  for (const auto& [asked, heard] : {std::pair{0.0, 0.0f}, {-1.0, 0.0f}, {2.0, 1.0f}}) {
    mixer.set_gain(asked);
    mixer.mix(out.data(), 4, 2);  // the glide
    mixer.mix(out.data(), 4, 2);
    EXPECT_FLOAT_EQ(out[7], std::min(1.0f, 1.5f * heard)) << asked;
  }
}

TEST(MixerCore, StopKeepsThePositionAndSilencesTheChannel) {
  MixerCore mixer(ramp_bank());
  const ChannelId stopped = mixer.play("loud", 0, 3);
  const ChannelId other = mixer.play("ramp", 0, 0);
  mix_in_buffers(mixer, 1000);
  mixer.stop(stopped);
  EXPECT_FALSE(mixer.playing(stopped));
  EXPECT_TRUE(mixer.playing(other));
  std::vector<float> out(100);
  mixer.mix(out.data(), 100, 1);
  EXPECT_FLOAT_EQ(out[0], 1000 / 32768.0f);  // only the ramp is left
  EXPECT_DOUBLE_EQ(mixer.position(stopped), 1000.0 * 1000 / 44100);
  mixer.stop(stopped);  // stopping again changes nothing
  EXPECT_DOUBLE_EQ(mixer.position(stopped), 1000.0 * 1000 / 44100);

  mixer.stop_all();
  EXPECT_FALSE(mixer.playing(other));
  // The 100 frames mixed after the first stop count for the ramp alone: it stands at 1100, the
  // stopped channel at 1000.
  EXPECT_DOUBLE_EQ(mixer.position(other), 1000.0 * 1100 / 44100);
}

TEST(MixerCore, ASoundPlayedAgainForgetsItsEndedChannels) {
  MixerCore mixer(ramp_bank());
  const ChannelId first = mixer.play("ramp", 0, 0);
  const ChannelId loud = mixer.play("loud", 0, 0);
  mix_in_buffers(mixer, kRampFrames);
  EXPECT_DOUBLE_EQ(mixer.position(first), 100);
  // An ended channel is kept so that its position can still be asked. Playing its sound again
  // drops it, and its id then reads 0 like an unknown one.
  const ChannelId again = mixer.play("ramp", 50, 0);
  EXPECT_DOUBLE_EQ(mixer.position(first), 0) << "forgotten once its sound plays again";
  EXPECT_DOUBLE_EQ(mixer.position(loud), 100) << "another sound's end is kept";
  mix_in_buffers(mixer, kRampFrames);
  EXPECT_DOUBLE_EQ(mixer.position(again), 100);
}

TEST(MixerCore, UnknownAssetsAndChannels) {
  MixerCore mixer(ramp_bank());
  EXPECT_EQ(mixer.play("no_such_sound", 0, 0), kNoChannel);
  EXPECT_FALSE(mixer.playing(kNoChannel));
  EXPECT_EQ(mixer.position(kNoChannel), 0);
  EXPECT_EQ(mixer.position(12345), 0);
  mixer.stop(12345);
  const ChannelId a = mixer.play("ramp", 0, 0);
  const ChannelId b = mixer.play("ramp", 0, 0);
  EXPECT_NE(a, kNoChannel);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace selvora::sdl
