#pragma once

#include <string>
#include <unordered_map>

#include "runtime/event_sink.hpp"
#include "runtime/sound_player.hpp"

namespace selvora::sdl {

/// A sound player that tells an event sink what it starts and stops, as the headless one does,
/// so that a trace of a run on the device reads like one of a headless run.
class ReportedSound final : public SoundPlayer {
 public:
  ReportedSound(SoundPlayer& player, EventSink& events) : player_(player), events_(events) {}

  ChannelId play(const std::string& asset, double from_ms, int loops) override;
  double position(ChannelId channel) const override { return player_.position(channel); }
  bool playing(ChannelId channel) const override { return player_.playing(channel); }
  void stop(ChannelId channel) override;
  void stop_all() override;
  void set_gain(double gain) override {
    player_.set_gain(gain);
    events_.volume(gain);
  }
  /// True while a channel of `asset` sounds.
  bool sounding(const std::string& asset) const;

 private:
  SoundPlayer& player_;
  EventSink& events_;
  std::unordered_map<ChannelId, std::string> assets_;  // of the channels not yet stopped
};

}  // namespace selvora::sdl
