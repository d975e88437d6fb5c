#pragma once

#include <map>

#include "runtime/clock.hpp"
#include "runtime/event_sink.hpp"
#include "runtime/library.hpp"
#include "runtime/sound_player.hpp"

namespace selvora {

/// A sound player for scripted runs that plays nothing aloud: channels follow the book's clock,
/// so positions are exact, and every start and stop is reported to the event sink. The headless
/// runner plays on it, and a recorded session in the window asks it for positions.
class ScriptedSound : public SoundPlayer {
 public:
  ScriptedSound(const Library& library, const Clock& clock, EventSink& events)
      : library_(library), clock_(clock), events_(events) {}
  ChannelId play(const std::string& asset, double from_ms, int loops) override;
  double position(ChannelId channel) const override;
  bool playing(ChannelId channel) const override;
  void stop(ChannelId channel) override;
  void stop_all() override;
  /// Plays nothing aloud: only reports the gain.
  void set_gain(double gain) override { events_.volume(gain); }
  /// True while some channel of `asset` still sounds.
  bool sounding(const std::string& asset) const;
  /// The channels held: those still sounding, and the last one of each asset that has ended.
  std::size_t held() const { return channels_.size(); }

 private:
  struct Channel {
    std::string asset;
    double from, length, started;
    int loops;
    bool stopped = false;
    double stopped_at = 0;
  };
  double position_now(const Channel& c) const;
  bool finished(const Channel& c) const;

  const Library& library_;
  const Clock& clock_;
  EventSink& events_;
  std::map<ChannelId, Channel> channels_;
  ChannelId next_ = 1;
};

}  // namespace selvora
