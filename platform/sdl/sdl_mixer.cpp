#include "platform/sdl/sdl_mixer.hpp"

#include "platform/sdl/device_log.hpp"

namespace selvora::sdl {

// Keeps the audio callback out for as long as it lives; on a silent mixer, catches up with the
// clock instead.
class SdlMixer::Access {
 public:
  explicit Access(const SdlMixer& mixer) : mixer_(mixer) {
    if (mixer_.device_) {
      SDL_LockAudioDevice(mixer_.device_);
    } else {
      mixer_.catch_up_with_clock();
    }
  }
  ~Access() {
    if (mixer_.device_) SDL_UnlockAudioDevice(mixer_.device_);
  }
  Access(const Access&) = delete;
  Access& operator=(const Access&) = delete;

 private:
  const SdlMixer& mixer_;
};

SdlMixer::SdlMixer(SoundBank bank, MixerOptions options)
    : core_(std::move(bank)), clock_ms_(std::move(options.clock_ms)) {
  if (!clock_ms_) clock_ms_ = [] { return SDL_GetTicks64(); };
  clock_start_ms_ = clock_ms_();
  audio_initialized_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audio_initialized_) {
    log_warning(std::string("no audio (") + SDL_GetError() + "): silent, sounds follow the clock");
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kMixRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(options.channels);
  wanted.samples = static_cast<Uint16>(options.buffer_frames);
  wanted.callback = &SdlMixer::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No allowed changes: SDL converts to the device's own format behind the callback, so the
  // callback always mixes float frames at kMixRate.
  device_ = SDL_OpenAudioDevice(options.device.empty() ? nullptr : options.device.c_str(), 0,
                                &wanted, &obtained, 0);
  if (!device_) {
    log_warning(std::string("no audio device (") + SDL_GetError() +
                "): silent, sounds follow the clock");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_initialized_ = false;
    return;
  }
  out_channels_ = obtained.channels;
  buffer_frames_ = obtained.samples;
  SDL_PauseAudioDevice(device_, 0);
}

SdlMixer::~SdlMixer() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (audio_initialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlMixer::fill(void* self, Uint8* stream, int bytes) {
  auto& mixer = *static_cast<SdlMixer*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float)) / mixer.out_channels_;
  mixer.core_.mix(reinterpret_cast<float*>(stream), frames, mixer.out_channels_);
  if (mixer.probe_ != kNoChannel && mixer.probe_heard_at_ == 0) {
    mixer.probe_heard_at_ = SDL_GetTicks64();
  }
}

void SdlMixer::catch_up_with_clock() const {
  const auto elapsed = static_cast<std::int64_t>(clock_ms_() - clock_start_ms_);
  const std::int64_t due = elapsed * kMixRate / 1000;
  core_.advance(due - clock_frames_);
  clock_frames_ = due;
}

ChannelId SdlMixer::play(const std::string& asset, double from_ms, int loops) {
  ChannelId channel = kNoChannel;
  {
    const Access access(*this);
    channel = core_.play(asset, from_ms, loops);
  }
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
