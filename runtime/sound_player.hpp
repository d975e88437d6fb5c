#pragma once

#include <string>

namespace selvora {

using ChannelId = int;
constexpr ChannelId kNoChannel = 0;

/// Plays named sound assets on channels. Each play makes a fresh channel.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  /// Starts `asset` at `from_ms`; `loops` extra passes follow the first (0 plays once).
  /// Returns kNoChannel when the asset is unknown.
  virtual ChannelId play(const std::string& asset, double from_ms, int loops) = 0;
  /// Position in ms within the current pass; the sound's length once the channel has finished.
  virtual double position(ChannelId channel) const = 0;
  /// True while the channel still sounds.
  virtual bool playing(ChannelId channel) const = 0;
  /// Stops one channel; it keeps the position at which it stopped.
  virtual void stop(ChannelId channel) = 0;
  /// Stops every channel.
  virtual void stop_all() = 0;
  /// The master gain over every channel, from 0 (silent) to 1 (as recorded), 1 until set; a
  /// player that makes no sound of its own ignores it.
  virtual void set_gain(double /*gain*/) {}
};

}  // namespace selvora
