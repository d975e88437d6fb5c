#include "platform/sdl/arriving_mixer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "log_capture.hpp"

namespace selvora::sdl {
namespace {

std::unique_ptr<SdlMixer> silent_mixer_with_a_beep() {
  SoundBank bank;
  // 4410 samples at 44100 a second last the 100 ms given as the length, and 3277 is about a tenth
  // of full scale.
  bank.add("beep", std::vector<std::int16_t>(4410, 3277), 100);
  MixerOptions options;
  options.device = "no such audio device";
  options.clock_ms = [] { return std::uint64_t{1000}; };  // the beep stays at its start
  return std::make_unique<SdlMixer>(std::move(bank), options);
}

TEST(ArrivingMixer, IsMadeOnceBegunOnAThreadOfItsOwnAndASoundWaitsForIt) {
  const testing::LogCapture log;
  std::atomic<int> made = 0;
  std::atomic<bool> slow_done = false;
  ArrivingMixer mixer([&] {
    ++made;
    // The pause makes a play that did not wait return while slow_done is still false.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    slow_done = true;
    return silent_mixer_with_a_beep();
  });
  EXPECT_EQ(made, 0);  // nothing is made before it is begun
  mixer.begin();
  // A second begin must not run the factory again; the count at the end shows it.
  mixer.begin();
  const ChannelId channel = mixer.play("beep", 0, 0);
  EXPECT_TRUE(slow_done);  // the play waited for the mixer
  EXPECT_NE(channel, kNoChannel);
  EXPECT_TRUE(mixer.playing(channel));
  EXPECT_EQ(mixer.mixer().last_started(), channel);
  mixer.stop_all();
  EXPECT_FALSE(mixer.playing(channel));
  EXPECT_EQ(made, 1);
}

TEST(ArrivingMixer, ASoundAskedForBeforeItIsBegunMakesItThen) {
  const testing::LogCapture log;
  std::atomic<int> made = 0;
  ArrivingMixer mixer([&] {
    ++made;
    return silent_mixer_with_a_beep();
  });
  EXPECT_NE(mixer.play("beep", 0, 0), kNoChannel);
  mixer.begin();  // too late to matter: made already
  EXPECT_EQ(made, 1);
}

// The loop asks after the mixer in its turns without waiting for it.
TEST(ArrivingMixer, ArrivedIsTheMixerOnceMadeAndNeverWaits) {
  const testing::LogCapture log;
  std::atomic<bool> go = false;
  ArrivingMixer mixer([&] {
    while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return silent_mixer_with_a_beep();
  });
  EXPECT_EQ(mixer.arrived(), nullptr);  // not begun
  mixer.begin();
  EXPECT_EQ(mixer.arrived(), nullptr);  // still being made: no wait
  go = true;
  SdlMixer* arrived = nullptr;
  for (int waited_ms = 0; waited_ms < 5000 && !arrived; ++waited_ms) {
    arrived = mixer.arrived();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(arrived, nullptr);
  EXPECT_EQ(arrived, &mixer.mixer());
}

}  // namespace
}  // namespace selvora::sdl
