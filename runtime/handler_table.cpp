/*
 * Keeps handlers as shared registrations in the order they came and delivers events to those that
 * match and still live. Removal only marks a registration; prune erases it later. Because a
 * delivery's copied list shares the same registrations, a mark made by one handler is seen before
 * the next is called.
 */
#include "runtime/handler_table.hpp"

#include <algorithm>

#include "runtime/clip.hpp"
#include "runtime/clip_detail.hpp"

namespace selvora {

bool HandlerTable::Registration::live() const {
  // An expired `life` alone could not tell a handler without an owner from one whose owner has
  // gone.
  if (!has_life) return true;
  auto c = life.lock();
  return c && c->alive();
}

void HandlerTable::attach(Kind kind, const std::string& name, Clip* target, Handler fn) {
  if (!target || !target->alive() || attached(kind, name, target)) return;
  // clip_removed returns at once for a clip without this mark, so it must be set before the clip
  // can leave.
  detail::ClipDetail::mark_handled(*target);
  auto r = std::make_shared<Registration>(
      Registration{kind, name, target, target->weak_from_this(), true, std::move(fn)});
  registrations_.push_back(std::move(r));
  ++revision_;
}

void HandlerTable::on(Kind kind, const std::string& name, const std::shared_ptr<Clip>& owner,
                      Handler fn) {
  if (owner && !owner->alive()) return;
  if (attached(kind, name, nullptr)) return;
  registrations_.push_back(std::make_shared<Registration>(
      Registration{kind, name, nullptr, owner, owner != nullptr, std::move(fn)}));
  ++revision_;
}

void HandlerTable::detach(Kind kind, const std::string& name, const Clip* target) {
  for (auto& r : registrations_) {
    if (r->removed || r->kind != kind || r->name != name || r->target != target) continue;
    r->removed = prune_due_ = true;
    ++revision_;
  }
}

bool HandlerTable::attached(Kind kind, const std::string& name, const Clip* target) const {
  for (const auto& r : registrations_) {
    // A registration whose clip has died does not count, so its name can be used again before
    // prune has run.
    if (!r->removed && r->kind == kind && r->name == name && r->target == target && r->live())
      return true;
  }
  return false;
}

void HandlerTable::prune() {
  if (!prune_due_) return;
  prune_due_ = false;
  std::erase_if(registrations_, [](const auto& r) { return r->removed || !r->live(); });
}

bool HandlerTable::listens(Kind kind, const Clip* target) const {
  for (const auto& r : matching(kind, target))
    if (r->live()) return true;
  return false;
}

std::vector<const Clip*> HandlerTable::targets(Kind kind) const {
  std::vector<const Clip*> out;
  for (const auto& r : registrations_)
    if (r->kind == kind && r->target && !r->removed && r->live() &&
        std::find(out.begin(), out.end(), r->target) == out.end())
      out.push_back(r->target);
  return out;
}

std::vector<std::shared_ptr<HandlerTable::Registration>> HandlerTable::matching(
    Kind kind, const Clip* target) const {
  std::vector<std::shared_ptr<Registration>> out;
  for (const auto& r : registrations_)
    if (r->kind == kind && !r->removed && (kind == Kind::check || r->target == target))
      out.push_back(r);
  return out;
}

void HandlerTable::deliver(Kind kind, const Clip* target, const Event& e) {
  for (const auto& r : matching(kind, target)) {
    if (r->removed || !r->live()) continue;  // an earlier handler detached it or its clip
    // Keeps the clip in memory until its handler returns, even if the handler takes it off the
    // display.
    auto hold = r->life.lock();
    auto fn = r->fn;  // the handler may detach itself
    fn(e);
  }
}

void HandlerTable::clip_removed(const Clip& clip) {
  if (!clip.handled()) return;
  for (auto& r : registrations_)
    if (r->target == &clip) r->removed = prune_due_ = true;
  // Set even when no target matched, since prune finds owned stage-wide handlers through live().
  prune_due_ = true;  // stage-wide handlers it owned go too
  ++revision_;
}

}  // namespace selvora
