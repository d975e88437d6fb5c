#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/sdl/mixer_core.hpp"
#include "runtime/sound_player.hpp"

namespace selvora::sdl {

struct MixerOptions {
  std::string device;  // SDL playback device name; empty for the system's default
  // Frames per device buffer: the mixer's share of the latency from a touch to its sound, about
  // one and a half buffers (the wait for the next buffer, and the one the device holds ahead).
  int buffer_frames = 256;
  int channels = 2;                         // 1 or 2: every channel gets the same mono mix
  std::function<std::uint64_t()> clock_ms;  // what silent positions follow; SDL's ticks if empty
};

/// The sound player on SDL's audio device. Without a device it stays silent, logs one line, and
/// moves its channels on by the clock, so that positions and ends still come as they would.
/// While nothing sounds the device rests: closed, so that no thread of its own wakes (SDL's audio
/// thread runs at the pace of its buffers even while paused); the next sound opens it again.
class SdlMixer final : public SoundPlayer {
 public:
  explicit SdlMixer(SoundBank bank, MixerOptions options = {});
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  ChannelId play(const std::string& asset, double from_ms, int loops) override;
  double position(ChannelId channel) const override;
  bool playing(ChannelId channel) const override;
  void stop(ChannelId channel) override;
  void stop_all() override;
  void set_gain(double gain) override;

  /// True when no audio device could be opened.
  bool silent() const { return silent_; }
  /// Closes the device if nothing has sounded for `quiet_ms` (it opens again at the next play);
  /// returns whether it is still open, to be asked again later.
  bool rest_if_quiet(double quiet_ms);
  /// True while the device is open.
  bool awake() const { return device_ != 0; }
  /// Plays `asset` once and returns the ms from play() until the device buffer holding its first
  /// sample was handed over; nothing when silent, unknown, or not heard within a second.
  std::optional<double> measure_start_latency_ms(const std::string& asset);
  /// The last channel play() started; kNoChannel before the first.
  ChannelId last_started() const;
  /// Watches for the device buffer that holds the first sample of `channel`, started last.
  void await_first_sample(ChannelId channel);
  /// SDL's ticks in ms when the buffer awaited was handed to the device; 0 until then.
  std::uint64_t heard_at_ms() const;
  /// What the device still holds queued ahead of a buffer just handed over: one buffer, in ms.
  double queued_ms() const;

 private:
  class Access;
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  void catch_up_with_clock() const;
  /// Opens the device, paused; false, with SDL's error, when it cannot be.
  bool open_device();
  /// Opens the device again after a rest; false when it cannot be.
  bool open_again();
  /// Without its device from here on: silent, following the clock from now.
  void fall_silent(const std::string& why);

  // Mutable: a silent mixer's const queries first bring its channels up to the clock.
  mutable MixerCore core_;
  std::string device_name_;
  int wanted_channels_ = 2;
  SDL_AudioDeviceID device_ = 0;  // 0 while resting, or when silent
  bool silent_ = false;
  Uint64 quiet_since_ = 0;     // SDL's ticks when the last sound ended; 0 while one sounds
  std::future<void> closing_;  // the close of the device that went to rest last
  bool audio_initialized_ = false;
  int out_channels_ = 2;
  std::function<std::uint64_t()> clock_ms_;
  std::uint64_t clock_start_ms_ = 0;
  mutable std::int64_t clock_frames_ = 0;
  ChannelId probe_ = kNoChannel;  // the channel whose first buffer is awaited
  Uint64 probe_heard_at_ = 0;     // SDL's ticks when it was handed over
  int buffer_frames_ = 0;
  std::unordered_set<std::string> unknown_logged_;
};

}  // namespace selvora::sdl
