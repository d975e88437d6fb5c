#include "platform/sdl/reported_sound.hpp"

namespace selvora::sdl {

namespace {

// Channels that ended by themselves are forgotten now and then, so a long session's list stays
// short.
constexpr std::size_t kPruneAt = 256;

}  // namespace

ChannelId ReportedSound::play(const std::string& asset, double from_ms, int loops) {
  const ChannelId channel = player_.play(asset, from_ms, loops);
  if (channel == kNoChannel) return channel;  // the player has said so
  events_.sound(asset, from_ms, loops);
  if (assets_.size() >= kPruneAt)
    std::erase_if(assets_, [this](const auto& entry) { return !player_.playing(entry.first); });
  assets_[channel] = asset;
  return channel;
}

void ReportedSound::stop(ChannelId channel) {
  player_.stop(channel);
  const auto it = assets_.find(channel);
  if (it == assets_.end()) return;
  events_.stop(it->second);
  assets_.erase(it);
}

void ReportedSound::stop_all() {
  player_.stop_all();
  assets_.clear();
  events_.stop_all();
}

bool ReportedSound::sounding(const std::string& asset) const {
  for (const auto& [channel, name] : assets_)
    if (name == asset && player_.playing(channel)) return true;
  return false;
}

}  // namespace selvora::sdl
