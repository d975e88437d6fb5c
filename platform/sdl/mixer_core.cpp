/*
 * Mixes the bank's sounds into a float buffer by moving a cursor through each channel's samples.
 * play() adds a channel to sounding_; mix() and advance() both go through advance_sounding(),
 * which moves finished channels to ended_, where position() still finds them. Time is counted in
 * frames alone, so positions depend on the calls made and not on a clock. Nothing here locks, so
 * calls from several threads have to be serialized by the caller.
 */
#include "platform/sdl/mixer_core.hpp"

#include <algorithm>
#include <cmath>

namespace selvora::sdl {

namespace {

double frames_to_ms(std::int64_t frames) {
  return 1000.0 * static_cast<double>(frames) / kMixRate;
}

}  // namespace

ChannelId MixerCore::play(const std::string& asset, double from_ms, int loops) {
  const SoundAsset* sound = bank_.find(asset);
  if (!sound) return kNoChannel;
  // The book asks where a sound ended only through the channel it last started.
  std::erase_if(ended_, [sound](const auto& entry) { return entry.second.sound == sound; });
  // Ids count upwards and are not reused. One is spent even when the sound ends at once, so
  // last_started() names that channel too.
  const ChannelId id = ++last_id_;
  const auto length = static_cast<std::int64_t>(sound->samples.size());
  const std::int64_t start = std::llround(std::max(0.0, from_ms) * kMixRate / 1000.0);
  // This also guarantees start < length for every sounding channel; run() divides by the length of
  // a pass, which would otherwise be zero.
  if (start >= length) {
    ended_[id] = {sound, sound->length_ms};  // every pass is empty: finished before it began
    return id;
  }
  // Start appears twice, as the point each loop returns to and as the cursor: a sound begun at 500
  // ms loops from there, not from its beginning.
  sounding_.push_back({id, sound, start, start, std::max(0, loops)});
  return id;
}

double MixerCore::position(ChannelId channel) const {
  for (const Channel& c : sounding_) {
    if (c.id == channel) return frames_to_ms(c.cursor);
  }
  const auto it = ended_.find(channel);
  // An ended channel whose sound has been played again since is forgotten, and reads 0 like one
  // never played.
  return it == ended_.end() ? 0.0 : it->second.position_ms;
}

bool MixerCore::playing(ChannelId channel) const {
  return std::any_of(sounding_.begin(), sounding_.end(),
                     [channel](const Channel& c) { return c.id == channel; });
}

void MixerCore::stop(ChannelId channel) {
  const auto it = std::find_if(sounding_.begin(), sounding_.end(),
                               [channel](const Channel& c) { return c.id == channel; });
  if (it == sounding_.end()) return;
  // The position has to be recorded before the erase, which invalidates the iterator.
  end(*it, frames_to_ms(it->cursor));
  sounding_.erase(it);
}

void MixerCore::stop_all() {
  for (const Channel& c : sounding_) end(c, frames_to_ms(c.cursor));
  sounding_.clear();
}

void MixerCore::end(const Channel& channel, double position_ms) {
  ended_[channel.id] = {channel.sound, position_ms};
}

bool MixerCore::run(Channel& channel, std::int64_t frames, float* out, int out_channels) {
  const std::vector<std::int16_t>& samples = channel.sound->samples;
  const auto length = static_cast<std::int64_t>(samples.size());
  if (!out) {
    // Skipping silently needs no per-pass walk: whole passes only use up the loop count.
    const std::int64_t pass = length - channel.start;
    const std::int64_t to_pass_end = length - channel.cursor;
    if (frames >= to_pass_end) {
      const std::int64_t beyond = frames - to_pass_end;
      // With length 100, start 20, cursor 90 and 2 passes left, skipping 100 frames uses 10 to
      // finish this pass and leaves 90 beyond; passes is 1 + 90 / 80 = 2, so none remain and the
      // cursor lands on 20 + 90 % 80 = 30.
      const std::int64_t passes = 1 + beyond / pass;
      if (passes > channel.passes_left) return false;
      channel.passes_left -= static_cast<int>(passes);
      channel.cursor = channel.start + beyond % pass;
    } else {
      channel.cursor += frames;
    }
    return true;
  }
  while (frames > 0) {
    const std::int64_t n = std::min(frames, length - channel.cursor);
    const std::int16_t* in = samples.data() + channel.cursor;
    for (std::int64_t i = 0; i < n; ++i) {
      const float sample = static_cast<float>(in[i]) / kSampleFullScale;
      // The samples are mono, so each output channel gets the same value; adding lets sounds
      // overlap.
      for (int c = 0; c < out_channels; ++c) out[c] += sample;
      out += out_channels;
    }
    channel.cursor += n;
    frames -= n;
    // Checked even when no frames remain, so a cursor never rests at the end between calls and the
    // silent path sees the same state.
    if (channel.cursor == length) {
      if (channel.passes_left == 0) return false;
      --channel.passes_left;
      channel.cursor = channel.start;
    }
  }
  return true;
}

void MixerCore::advance_sounding(std::int64_t frames, float* out, int out_channels) {
  std::size_t kept = 0;
  for (Channel& c : sounding_) {
    if (run(c, frames, out, out_channels)) {
      // Compacts in place: kept never runs ahead of the channel being read, so no unread channel
      // is overwritten and the order stays.
      sounding_[kept++] = c;
    } else {
      end(c, c.sound->length_ms);
    }
  }
  sounding_.erase(sounding_.begin() + static_cast<std::ptrdiff_t>(kept), sounding_.end());
}

void MixerCore::mix(float* out, int frames, int out_channels) {
  const std::size_t count =
      static_cast<std::size_t>(frames) * static_cast<std::size_t>(out_channels);
  std::fill(out, out + count, 0.0f);
  advance_sounding(frames, out, out_channels);
  // Gliding from 1 to 0 over 4 frames gives a step of -0.25 and gains of 0.75, 0.5, 0.25 and 0;
  // the last frame reaches the new gain.
  const float step = frames > 0 ? (gain_ - mixed_gain_) / static_cast<float>(frames) : 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const auto frame = static_cast<float>(i / static_cast<std::size_t>(out_channels) + 1);
    // Clamping comes after the gain, so loud sounds that overlap are cut off only if their scaled
    // sum still leaves the range.
    out[i] = std::clamp(out[i] * (mixed_gain_ + step * frame), -1.0f, 1.0f);
  }
  mixed_gain_ = gain_;
}

void MixerCore::advance(std::int64_t frames) {
  advance_sounding(frames, nullptr, 0);
}

}  // namespace selvora::sdl
