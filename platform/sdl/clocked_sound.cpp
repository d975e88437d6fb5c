#include "platform/sdl/clocked_sound.hpp"

namespace selvora::sdl {

namespace {

// Channels that ended by themselves are forgotten now and then, so a long session's map stays
// short; stopping an ended channel has nothing left to silence.
constexpr std::size_t kPruneAt = 256;

}  // namespace

ChannelId ClockedSound::play(const std::string& asset, double from_ms, int loops) {
  const ChannelId channel = clocked_.play(asset, from_ms, loops);
  if (channel == kNoChannel) return channel;
  if (aloud_channels_.size() >= kPruneAt)
    std::erase_if(aloud_channels_, [this](const auto& entry) { return !playing(entry.first); });
  aloud_channels_[channel] = aloud_.play(asset, from_ms, loops);
  return channel;
}

void ClockedSound::stop(ChannelId channel) {
  clocked_.stop(channel);
  const auto it = aloud_channels_.find(channel);
  if (it == aloud_channels_.end()) return;
  aloud_.stop(it->second);
  aloud_channels_.erase(it);
}

void ClockedSound::stop_all() {
  clocked_.stop_all();
  aloud_.stop_all();
  aloud_channels_.clear();
}

}  // namespace selvora::sdl
