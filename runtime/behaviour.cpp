/*
 * Maps class names to the factories and declarations bound to them. A clip under construction asks
 * make for its behaviour, and on_frame stores that behaviour's scripts in the clip itself, one per
 * frame, the latest winning.
 */
#include "runtime/behaviour.hpp"

#include "runtime/clip.hpp"
#include "runtime/needs.hpp"

namespace selvora {

void Behaviour::on_frame(int frame, std::function<void()> fn) {
  self_.set_script(frame, std::move(fn));
}

void Behaviours::add(const std::string& cls, Make make, Declare declare) {
  entries_[cls] = {std::move(make), std::move(declare)};
}

std::unique_ptr<Behaviour> Behaviours::make(const std::string& cls, Clip& clip) const {
  auto it = entries_.find(cls);
  return it == entries_.end() ? nullptr : it->second.make(clip);
}

void Behaviours::declare(Needs& needs) const {
  for (const auto& [cls, entry] : entries_) {
    needs.symbol(cls);
    if (entry.declare) entry.declare(needs);
  }
}

}  // namespace selvora
