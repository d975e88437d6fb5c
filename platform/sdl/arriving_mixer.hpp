#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/sdl/sdl_mixer.hpp"
#include "runtime/sound_player.hpp"

namespace selvora::sdl {

/// The mixer made after the first frame (its sounds decoded, its device opened: up to a tenth of
/// a second each, which the first picture need not wait for), on a thread of its own so that the
/// book plays on meanwhile. A call that needs the mixer before it is made waits for it.
class ArrivingMixer final : public SoundPlayer {
 public:
  using Make = std::function<std::unique_ptr<SdlMixer>()>;
  explicit ArrivingMixer(Make make) : make_(std::move(make)) {}

  /// Starts making the mixer on a thread of its own; once only.
  void begin();
  /// The mixer; waits for it, or makes it now if it was not begun.
  SdlMixer& mixer() const;
  /// The mixer if it has been made, without waiting for it; else nullptr.
  SdlMixer* arrived() const;

  ChannelId play(const std::string& asset, double from_ms, int loops) override {
    return mixer().play(asset, from_ms, loops);
  }
  double position(ChannelId channel) const override { return mixer().position(channel); }
  bool playing(ChannelId channel) const override { return mixer().playing(channel); }
  void stop(ChannelId channel) override { mixer().stop(channel); }
  void stop_all() override { mixer().stop_all(); }
  /// Kept for the mixer until it is made: setting it never waits.
  void set_gain(double gain) override;

 private:
  void adopt(std::unique_ptr<SdlMixer> made) const;

  Make make_;
  // Mutable: asking for a sound position makes the mixer first.
  mutable std::future<std::unique_ptr<SdlMixer>> coming_;
  mutable std::unique_ptr<SdlMixer> mixer_;
  double gain_ = 1;
};

}  // namespace selvora::sdl
