/*
 * Checks SdlMixer with and without an audio device. A device name that cannot be opened forces the
 * silent mode, where sounds advance by the clock given in the options, so the test of positions
 * sets the time by hand and needs no waiting. With SDL's dummy driver the sounds run on in real
 * time, so those tests poll playing(), and they are skipped unless the environment asks for that
 * driver.
 */
#include "platform/sdl/sdl_mixer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "log_capture.hpp"

namespace selvora::sdl {
namespace {

using testing::LogCapture;

SoundBank short_bank() {
  SoundBank bank;
  bank.add("beep", std::vector<std::int16_t>(4410, 3277), 100);  // 100 ms at 0.1
  return bank;
}

TEST(SdlMixer, WithoutADeviceIsSilentSaysSoOnceAndFollowsTheClock) {
  // The clock does not begin at 0, so a mixer that took the raw time for a position would be
  // caught.
  std::uint64_t now_ms = 5000;
  const LogCapture log;
  MixerOptions options;
  options.device = "no such audio device";
  options.clock_ms = [&now_ms] { return now_ms; };
  SdlMixer mixer(short_bank(), options);
  EXPECT_TRUE(mixer.silent());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("silent"), std::string::npos) << log.lines()[0];

  now_ms += 40;  // time before the play does not count against it
  const ChannelId once = mixer.play("beep", 0, 0);
  const ChannelId looped = mixer.play("beep", 50, 1);
  now_ms += 10;
  EXPECT_DOUBLE_EQ(mixer.position(once), 10);
  EXPECT_DOUBLE_EQ(mixer.position(looped), 60);
  // Now 60 ms since the play, and a pass from 50 lasts 50 ms, so the looped sound is 10 ms into
  // its second.
  now_ms += 50;
  EXPECT_DOUBLE_EQ(mixer.position(looped), 60);  // second pass, again from 50 ms
  EXPECT_TRUE(mixer.playing(looped));
  mixer.stop(looped);
  now_ms += 50;
  EXPECT_FALSE(mixer.playing(once));
  EXPECT_DOUBLE_EQ(mixer.position(once), 100);
  EXPECT_DOUBLE_EQ(mixer.position(looped), 60);
  EXPECT_FALSE(mixer.measure_start_latency_ms("beep").has_value());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SdlMixer, UnknownSoundIsSaidOnceAndPlaysNothing) {
  MixerOptions options;
  options.device = "no such audio device";
  SdlMixer mixer(short_bank(), options);
  // Set up after the mixer, so that the line about the missing device is not among those counted.
  const LogCapture log;
  EXPECT_EQ(mixer.play("hum", 0, 0), kNoChannel);
  EXPECT_EQ(mixer.play("hum", 0, 0), kNoChannel);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("hum"), std::string::npos);
}

bool dummy_audio() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && std::string(driver) == "dummy";
}

TEST(SdlMixer, OnTheDummyDeviceSoundsRunToTheirEnd) {
  if (!dummy_audio()) GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  SdlMixer mixer(short_bank());
  ASSERT_FALSE(mixer.silent());
  const ChannelId channel = mixer.play("beep", 0, 0);
  // The limit of about 5 s keeps a stalled device from hanging the test; the checks below then
  // fail instead.
  for (int waited_ms = 0; waited_ms < 5000 && mixer.playing(channel); waited_ms += 5) SDL_Delay(5);
  EXPECT_FALSE(mixer.playing(channel));
  EXPECT_DOUBLE_EQ(mixer.position(channel), 100);
  const std::optional<double> latency = mixer.measure_start_latency_ms("beep");
  ASSERT_TRUE(latency.has_value());
  EXPECT_GE(*latency, 0);
}

// While nothing sounds the device rests (closed: its thread no longer wakes), and a sound opens
// it again and plays in full; while one sounds it stays open.
TEST(SdlMixer, OnTheDummyDeviceRestsWhileQuietAndWakesForTheNextSound) {
  if (!dummy_audio()) GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  SdlMixer mixer(short_bank());
  ASSERT_TRUE(mixer.awake());
  const ChannelId first = mixer.play("beep", 0, 0);
  // The result says whether the device is still open, and the argument is how many milliseconds of
  // quiet must have passed before it closes.
  EXPECT_TRUE(mixer.rest_if_quiet(0));  // sounding: it stays open
  for (int waited_ms = 0; waited_ms < 5000 && mixer.playing(first); waited_ms += 5) SDL_Delay(5);
  SDL_Delay(20);                           // a buffer of silence after the end
  EXPECT_TRUE(mixer.rest_if_quiet(5000));  // not quiet for that long yet
  EXPECT_FALSE(mixer.rest_if_quiet(0));
  EXPECT_FALSE(mixer.awake());
  // Resting is not the silent mode: a device closed for quiet is opened again by the next play().
  EXPECT_FALSE(mixer.silent());
  EXPECT_DOUBLE_EQ(mixer.position(first), 100);

  const ChannelId second = mixer.play("beep", 0, 0);
  EXPECT_TRUE(mixer.awake());
  EXPECT_TRUE(mixer.playing(second));
  for (int waited_ms = 0; waited_ms < 5000 && mixer.playing(second); waited_ms += 5) SDL_Delay(5);
  EXPECT_DOUBLE_EQ(mixer.position(second), 100);
  EXPECT_TRUE(mixer.measure_start_latency_ms("beep").has_value());
}

}  // namespace
}  // namespace selvora::sdl
