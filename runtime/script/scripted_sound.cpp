#include "runtime/script/scripted_sound.hpp"

#include <algorithm>
#include <cmath>

namespace selvora {

ChannelId ScriptedSound::play(const std::string& asset, double from_ms, int loops) {
  auto it = library_.sounds.find(asset);
  if (it == library_.sounds.end()) {
    events_.log("sound: no asset " + asset);
    return kNoChannel;
  }
  // A new channel of an asset forgets the ended ones before it, so that what is held is one
  // channel an asset beyond those still sounding, however long the book plays. The book asks for
  // the end of a sound only through the channel it last started.
  std::erase_if(channels_, [&](const auto& entry) {
    const Channel& c = entry.second;
    return c.asset == asset && (c.stopped || finished(c));
  });
  const double length = it->second.length_ms;
  from_ms = std::clamp(from_ms, 0.0, length);
  channels_[next_] = {asset, from_ms, length, clock_.now(), std::max(loops, 0)};
  events_.sound(asset, from_ms, loops);
  return next_++;
}

bool ScriptedSound::finished(const Channel& c) const {
  // Later passes begin again at `from`, not at 0: a length of 1000 from 400 with 2 loops ends
  // after 3 x 600 = 1800 ms. An empty pass counts as finished, which keeps fmod in position_now
  // from a zero divisor.
  const double pass = c.length - c.from;
  return pass <= 0 || clock_.now() - c.started >= pass * (c.loops + 1);
}

double ScriptedSound::position_now(const Channel& c) const {
  if (finished(c)) return c.length;
  const double pass = c.length - c.from;
  return c.from + std::fmod(clock_.now() - c.started, pass);
}

double ScriptedSound::position(ChannelId channel) const {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return 0;
  return it->second.stopped ? it->second.stopped_at : position_now(it->second);
}

bool ScriptedSound::playing(ChannelId channel) const {
  auto it = channels_.find(channel);
  return it != channels_.end() && !it->second.stopped && !finished(it->second);
}

bool ScriptedSound::sounding(const std::string& asset) const {
  return std::any_of(channels_.begin(), channels_.end(), [&](const auto& entry) {
    const Channel& c = entry.second;
    return c.asset == asset && !c.stopped && !finished(c);
  });
}

void ScriptedSound::stop(ChannelId channel) {
  auto it = channels_.find(channel);
  if (it == channels_.end() || it->second.stopped) return;
  // Fixes the position before the clock moves on. A channel that has run out by itself still
  // reports its first stop.
  it->second.stopped_at = position_now(it->second);
  it->second.stopped = true;
  events_.stop(it->second.asset);
}

void ScriptedSound::stop_all() {
  for (auto& [id, c] : channels_)
    if (!c.stopped) {
      c.stopped_at = position_now(c);
      c.stopped = true;
    }
  events_.stop_all();
}

}  // namespace selvora
