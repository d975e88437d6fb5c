/*
 * Mixes sound for an SDL audio device, whose callback pulls frames from the core, or moves the
 * same channels on by a clock when no device can be had. The caller's thread and the callback
 * share the core, the quiet stamp and the probe, so calls that touch them while the device runs go
 * through an Access guard. After enough quiet the device is closed on another thread, and the next
 * play opens a new one. Falling silent is final: nothing sets silent_ back.
 */
#include "platform/sdl/sdl_mixer.hpp"

#include "platform/sdl/device_log.hpp"

#include <chrono>
#include <utility>

namespace selvora::sdl {

// Keeps the audio callback out for as long as it lives; on a silent mixer, catches up with the
// clock instead.
class SdlMixer::Access {
 public:
  // The id is copied so that lock and unlock name the same device. A resting mixer takes neither
  // branch: with no device open, no callback competes for the core.
  explicit Access(const SdlMixer& mixer) : mixer_(mixer), device_(mixer.device_) {
    if (device_) {
      SDL_LockAudioDevice(device_);
    } else if (mixer_.silent_) {
      mixer_.catch_up_with_clock();
    }
  }
  ~Access() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Access(const Access&) = delete;
  Access& operator=(const Access&) = delete;

 private:
  const SdlMixer& mixer_;
  SDL_AudioDeviceID device_;
};

SdlMixer::SdlMixer(SoundBank bank, MixerOptions options)
    : core_(std::move(bank)),
      device_name_(std::move(options.device)),
      wanted_channels_(options.channels),
      clock_ms_(std::move(options.clock_ms)),
      buffer_frames_(options.buffer_frames) {
  if (!clock_ms_) clock_ms_ = [] { return SDL_GetTicks64(); };
  clock_start_ms_ = clock_ms_();
  audio_initialized_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audio_initialized_) {
    fall_silent(std::string("no audio (") + SDL_GetError() + ")");
    return;
  }
  if (!open_device()) {
    fall_silent(std::string("no audio device (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_initialized_ = false;
    return;
  }
  quiet_since_ = SDL_GetTicks64();
  SDL_PauseAudioDevice(device_, 0);
}

bool SdlMixer::open_device() {
  SDL_AudioSpec wanted{};
  wanted.freq = kMixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(wanted_channels_);
  wanted.samples = static_cast<Uint16>(buffer_frames_);
  wanted.callback = &SdlMixer::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No allowed changes: SDL converts to the device's own format behind the callback, so the
  // callback always mixes float frames at kMixRate.
  device_ = SDL_OpenAudioDevice(device_name_.empty() ? nullptr : device_name_.c_str(), 0, &wanted,
                                &obtained, 0);
  if (!device_) return false;
  out_channels_ = obtained.channels;
  buffer_frames_ = obtained.samples;
  return true;
}

bool SdlMixer::open_again() {
  if (open_device()) return true;
  // A driver of one device at a time opens it again only once the resting one has closed.
  if (!closing_.valid()) return false;
  closing_.wait();
  return open_device();
}

void SdlMixer::fall_silent(const std::string& why) {
  log_warning(why + ": silent, sounds follow the clock");
  silent_ = true;
  // Start time and frame count are reset together; otherwise the first catch-up would move the
  // channels on by all the time since construction.
  clock_start_ms_ = clock_ms_();
  clock_frames_ = 0;
}

bool SdlMixer::rest_if_quiet(double quiet_ms) {
  if (!device_) return false;
  const bool closing =
      closing_.valid() && closing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  if (closing) return true;  // the last rest's device is not closed yet: later
  {
    const Access access(*this);
    // With quiet since tick 10000 and a quiet_ms of 3000, a call at 12500 keeps the device open
    // and one at 13000 goes on to close it.
    if (quiet_since_ == 0 || static_cast<double>(SDL_GetTicks64() - quiet_since_) < quiet_ms)
      return true;
  }
  // Paused, its callback mixes no more; closed on a thread of its own, since a sound server may
  // hold the close for as long as it buffers (PulseAudio: over a second), and the next sound
  // opens a device of its own meanwhile.
  const SDL_AudioDeviceID resting = std::exchange(device_, 0);
  SDL_PauseAudioDevice(resting, 1);
  // Assigning over a std::async future waits for its task; the early return taken while a close is
  // still running keeps this line from blocking.
  closing_ = std::async(std::launch::async, [resting] { SDL_CloseAudioDevice(resting); });
  return false;
}

SdlMixer::~SdlMixer() {
  // The pending close must finish before the audio subsystem is quit, and the open device must
  // close before the members its callback uses are destroyed.
  if (closing_.valid()) closing_.wait();
  if (device_) SDL_CloseAudioDevice(device_);
  if (audio_initialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL calls this on its audio thread with the device locked, so it takes no Access. For stereo,
// 2048 bytes are 2048 / 4 / 2 = 256 frames.
void SDLCALL SdlMixer::fill(void* self, Uint8* stream, int bytes) {
  auto& mixer = *static_cast<SdlMixer*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float)) / mixer.out_channels_;
  mixer.core_.mix(reinterpret_cast<float*>(stream), frames, mixer.out_channels_);
  // The first buffer that leaves nothing sounding sets the stamp and later ones keep it, so quiet
  // counts from the end of the last sound.
  if (mixer.core_.sounding())
    mixer.quiet_since_ = 0;
  else if (mixer.quiet_since_ == 0)
    mixer.quiet_since_ = SDL_GetTicks64();
  if (mixer.probe_ != kNoChannel && mixer.probe_heard_at_ == 0) {
    mixer.probe_heard_at_ = SDL_GetTicks64();
  }
}

void SdlMixer::catch_up_with_clock() const {
  const auto elapsed = static_cast<std::int64_t>(clock_ms_() - clock_start_ms_);
  // Computed from the whole elapsed time, so rounding never adds up: at a rate of 44100, ten steps
  // of 1 ms reach 441 frames, where summing 44 each time would give 440.
  const std::int64_t due = elapsed * kMixRate / 1000;
  core_.advance(due - clock_frames_);
  clock_frames_ = due;
}

ChannelId SdlMixer::play(const std::string& asset, double from_ms, int loops) {
  const bool waking = !silent_ && !device_;
  if (waking && !open_again())
    fall_silent(std::string("the audio device cannot open again (") + SDL_GetError() + ")");
  ChannelId channel = kNoChannel;
  {
    const Access access(*this);
    channel = core_.play(asset, from_ms, loops);
    // Cleared under the lock so that rest_if_quiet() cannot close the device before the first
    // buffer. An unknown sound leaves the old stamp, so a device woken for it can soon rest again.
    if (channel != kNoChannel) quiet_since_ = 0;
  }
  if (waking && device_) SDL_PauseAudioDevice(device_, 0);
  if (channel == kNoChannel && unknown_logged_.insert(asset).second) {
    log_warning("unknown sound \"" + asset + "\": not played");
  }
  return channel;
}

double SdlMixer::position(ChannelId channel) const {
  const Access access(*this);
  return core_.position(channel);
}

bool SdlMixer::playing(ChannelId channel) const {
  const Access access(*this);
  return core_.playing(channel);
}

void SdlMixer::stop(ChannelId channel) {
  const Access access(*this);
  core_.stop(channel);
}

void SdlMixer::stop_all() {
  const Access access(*this);
  core_.stop_all();
}

void SdlMixer::set_gain(double gain) {
  const Access access(*this);
  core_.set_gain(gain);
}

std::optional<double> SdlMixer::measure_start_latency_ms(const std::string& asset) {
  if (silent()) return std::nullopt;
  const Uint64 asked_at = SDL_GetTicks64();
  const ChannelId channel = play(asset, 0, 0);
  if (channel == kNoChannel) return std::nullopt;
  await_first_sample(channel);
  Uint64 heard_at = 0;
  // Each poll takes the lock only briefly, leaving the callback free to run between the sleeps.
  for (int waited_ms = 0; waited_ms < 1000 && heard_at == 0; ++waited_ms) {
    SDL_Delay(1);
    heard_at = heard_at_ms();
  }
  stop(channel);
  if (heard_at == 0) return std::nullopt;
  return static_cast<double>(heard_at - asked_at);
}

ChannelId SdlMixer::last_started() const {
  const Access access(*this);
  return core_.last_started();
}

void SdlMixer::await_first_sample(ChannelId channel) {
  const Access access(*this);
  probe_ = channel;
  probe_heard_at_ = 0;
}

std::uint64_t SdlMixer::heard_at_ms() const {
  const Access access(*this);
  return probe_heard_at_;
}

double SdlMixer::queued_ms() const {
  return 1000.0 * buffer_frames_ / kMixRate;
}

}  // namespace selvora::sdl
