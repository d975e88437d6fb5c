#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/sdl/sdl_mixer.hpp"
#include "runtime/sound_player.hpp"

namespace selvora::sdl {

/// The mixer while it is still being made on a thread of its own (its sounds decoded, its device
/// opened): the book starts and draws its first frames meanwhile, and the first call that needs
/// the mixer waits for it.
class ArrivingMixer final : public SoundPlayer {
 public:
  explicit ArrivingMixer(std::future<std::unique_ptr<SdlMixer>> coming)
      : coming_(std::move(coming)) {}

  /// The mixer, once made; waits for it the first time.
  SdlMixer& mixer() const;

  ChannelId play(const std::string& asset, double from_ms, int loops) override {
    return mixer().play(asset, from_ms, loops);
  }
  double position(ChannelId channel) const override { return mixer().position(channel); }
  bool playing(ChannelId channel) const override { return mixer().playing(channel); }
  void stop(ChannelId channel) override { mixer().stop(channel); }
  void stop_all() override { mixer().stop_all(); }

 private:
  mutable std::future<std::unique_ptr<SdlMixer>> coming_;
  mutable std::unique_ptr<SdlMixer> mixer_;
};

}  // namespace selvora::sdl
