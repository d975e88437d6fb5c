#include "platform/sdl/arriving_mixer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "log_capture.hpp"

namespace selvora::sdl {
namespace {

std::unique_ptr<SdlMixer> silent_mixer_with_a_beep() {
  SoundBank bank;
  bank.add("beep", std::vector<std::int16_t>(4410, 3277), 100);
  MixerOptions options;
  options.device = "no such audio device";
  options.clock_ms = [] { return std::uint64_t{1000}; };  // the beep stays at its start
  return std::make_unique<SdlMixer>(std::move(bank), options);
}

TEST(ArrivingMixer, ASoundAskedForBeforeTheMixerIsMadeWaitsForItAndPlays) {
  const testing::LogCapture log;
  std::promise<std::unique_ptr<SdlMixer>> made;
  ArrivingMixer mixer(made.get_future());
  std::atomic<bool> handed_over = false;
  std::thread maker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    handed_over = true;
    made.set_value(silent_mixer_with_a_beep());
  });
  const ChannelId channel = mixer.play("beep", 0, 0);
  EXPECT_TRUE(handed_over);
  EXPECT_NE(channel, kNoChannel);
  EXPECT_TRUE(mixer.playing(channel));
  EXPECT_EQ(mixer.mixer().last_started(), channel);
  mixer.stop_all();
  EXPECT_FALSE(mixer.playing(channel));
  maker.join();
}

}  // namespace
}  // namespace selvora::sdl
