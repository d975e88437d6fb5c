/*
 * Ties clip classes to their code: Behaviours finds the maker bound to a class, and the Behaviour
 * it makes sets scripts on its clip's frames.
 */
#include "runtime/behaviour.hpp"

#include "runtime/assert.hpp"
#include "runtime/clip.hpp"
#include "runtime/clip_detail.hpp"
#include "runtime/needs.hpp"
#include "runtime/stage.hpp"

namespace selvora {

// Clip::construct makes the behaviour and then enters frame 1, so a script for frame 1 must be set
// in the constructor to run on that first entry.
void Behaviour::on_frame(int frame, std::function<void()> fn) {
  // A second script would silently replace the first.
  SELVORA_ASSERT(!detail::ClipDetail::has_script(self_, frame));
  detail::ClipDetail::set_script(self_, frame, std::move(fn));
}

void Behaviour::stop_on_frame(int frame) {
  on_frame(frame, [this] { self_.stop(); });
}

void Behaviour::sound_on_frame(int frame, std::string asset) {
  on_frame(frame, [this, asset = std::move(asset)] { play_sound(asset); });
}

ChannelId Behaviour::play_sound(const std::string& asset) {
  return self_.stage().sound().play(asset, 0, 0);
}

void Behaviours::add(const std::string& cls, Make make, Declare declare) {
  // Each installer binds its own classes: a second binding would silently replace the first.
  const bool bound = entries_.emplace(cls, Entry{std::move(make), std::move(declare)}).second;
  SELVORA_ASSERT(bound);
}

std::unique_ptr<Behaviour> Behaviours::make(const std::string& cls, Clip& clip) const {
  auto it = entries_.find(cls);
  return it == entries_.end() ? nullptr : it->second.make(clip);
}

void Behaviours::declare(Needs& needs) const {
  for (const auto& [cls, entry] : entries_) {
    needs.symbol(cls);
    // declare is null for a class bound without one, and calling an empty std::function would
    // throw.
    if (entry.declare) entry.declare(needs);
  }
}

}  // namespace selvora
