#pragma once

#include <unordered_map>

#include "runtime/clock.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/library.hpp"
#include "runtime/script/scripted_sound.hpp"
#include "runtime/sound_player.hpp"

namespace selvora::sdl {

/// The sound the book hears while a session is recorded: `aloud` plays every sound, but the
/// positions and ends the book asks for follow the book's clock, exactly as in a headless run, and
/// starts and stops are reported as a headless run reports them. So a piece of music that a loss
/// of focus stops and the return resumes starts again at the same place when the recording is
/// played back, whatever the audio device's buffers held at that moment.
class ClockedSound final : public SoundPlayer {
 public:
  ClockedSound(const Library& library, const Clock& clock, EventSink& events, SoundPlayer& aloud)
      : clocked_(library, clock, events), aloud_(aloud) {}

  ChannelId play(const std::string& asset, double from_ms, int loops) override;
  double position(ChannelId channel) const override { return clocked_.position(channel); }
  bool playing(ChannelId channel) const override { return clocked_.playing(channel); }
  void stop(ChannelId channel) override;
  void stop_all() override;
  void set_gain(double gain) override {
    clocked_.set_gain(gain);
    aloud_.set_gain(gain);
  }

 private:
  ScriptedSound clocked_;
  SoundPlayer& aloud_;
  std::unordered_map<ChannelId, ChannelId> aloud_channels_;  // of the clocked channels
};

}  // namespace selvora::sdl
