/*
 * Keeps named handler pairs and calls one side of them when focus is lost or returns. Pairs are
 * shared pointers, so a pair stays alive while its handler runs even if that handler removes it.
 */
#include "runtime/focus.hpp"

#include <algorithm>

namespace selvora {

void FocusPairs::prune() {
  std::erase_if(pairs_,
                [](const auto& p) { return p->removed || (p->has_owner && p->owner.expired()); });
}

void FocusPairs::add(const std::string& name, std::function<void()> lost,
                     std::function<void()> back, const std::shared_ptr<Clip>& owner) {
  prune();
  if (has(name)) return;
  auto p = std::make_shared<Pair>();
  p->name = name;
  p->lost = std::move(lost);
  p->back = std::move(back);
  p->owner = owner;
  p->has_owner = owner != nullptr;
  pairs_.push_back(std::move(p));
  ++revision_;
}

void FocusPairs::remove(const std::string& name) {
  // The flag is needed besides the erase: a delivery under way holds its own copy of the list and
  // skips flagged pairs.
  for (auto& p : pairs_)
    if (p->name == name) p->removed = true;
  prune();
  ++revision_;
}

bool FocusPairs::has(const std::string& name) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const auto& p) {
    return p->name == name && !p->removed && !(p->has_owner && p->owner.expired());
  });
}

void FocusPairs::deliver(bool lost) {
  ++revision_;
  prune();
  // A pair added by a handler waits for the next delivery.
  const auto snapshot = pairs_;  // handlers may add or remove pairs
  for (const auto& p : snapshot) {
    if (p->removed || (p->has_owner && p->owner.expired())) continue;
    auto& fn = lost ? p->lost : p->back;
    if (fn) fn();
  }
  prune();
}

}  // namespace selvora
