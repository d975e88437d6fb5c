#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sound_bank.hpp"
#include "runtime/sound_player.hpp"

namespace selvora::sdl {

/// The mixer's state and arithmetic, apart from any audio device: channels advance only when
/// mix() or advance() is called, so positions are exact to the frame mixed.
class MixerCore {
 public:
  explicit MixerCore(SoundBank bank) : bank_(std::move(bank)) {}

  /// Starts `asset` at `from_ms` with `loops` extra passes; kNoChannel when the asset is unknown.
  ChannelId play(const std::string& asset, double from_ms, int loops);
  /// The channel play() started last; kNoChannel before the first.
  ChannelId last_started() const { return last_id_; }
  /// Position in ms within the current pass; the sound's length once finished; 0 if never played.
  double position(ChannelId channel) const;
  /// True while the channel still sounds.
  bool playing(ChannelId channel) const;
  /// True while any channel sounds.
  bool sounding() const { return !sounding_.empty(); }
  /// Stops one channel where it is.
  void stop(ChannelId channel);
  /// Stops every channel where it is.
  void stop_all();
  /// Writes the next `frames` frames into `out`, `out_channels` interleaved samples per frame.
  void mix(float* out, int frames, int out_channels);
  /// Moves every channel on by `frames` without making sound.
  void advance(std::int64_t frames);
  /// The master gain over the mix, 0 to 1; the next mix() glides to it over its buffer, so that
  /// a change does not click.
  void set_gain(double gain) { gain_ = static_cast<float>(std::clamp(gain, 0.0, 1.0)); }

 private:
  struct Channel {
    ChannelId id;
    const SoundAsset* sound;
    std::int64_t start;   // the frame each pass begins at
    std::int64_t cursor;  // the next frame to mix
    int passes_left;      // passes after the current one
  };

  // Runs one channel on by `frames`, adding into `out` unless it is null; false once finished.
  static bool run(Channel& channel, std::int64_t frames, float* out, int out_channels);
  void advance_sounding(std::int64_t frames, float* out, int out_channels);
  void end(const Channel& channel, double position_ms);

  struct Ended {
    const SoundAsset* sound;
    double position_ms;
  };

  SoundBank bank_;
  ChannelId last_id_ = kNoChannel;
  std::vector<Channel> sounding_;
  // Where each silent channel rests: the last ended channel of each sound at most, beside those
  // still sounding, however long the book plays.
  std::unordered_map<ChannelId, Ended> ended_;
  float gain_ = 1, mixed_gain_ = 1;  // the gain asked for, and the last one mixed at
};

}  // namespace selvora::sdl
