#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/input.hpp"

namespace selvora {

class Clip;

/// The handlers and per-frame checks of a stage, each under its own name, on a clip or on the
/// stage itself. Each dies with the clip it lives by; delivery walks a copy of the list, so a
/// handler may attach or detach handlers, itself included, and take clips off the display.
class HandlerTable {
 public:
  /// Attaches `fn` to `target` under `name`; it dies with the clip. A name attached twice keeps
  /// one.
  void attach(Kind kind, const std::string& name, Clip* target, Handler fn);
  /// Registers a stage-wide handler (press, move, release, touch_begin anywhere, swipe, pan,
  /// accel) under `name`; it dies with `owner` (none: with the stage). A name registered twice
  /// keeps one.
  void on(Kind kind, const std::string& name, const std::shared_ptr<Clip>& owner, Handler fn);
  /// Removes a stage-wide handler; removing an absent one does nothing.
  void off(Kind kind, const std::string& name) { detach(kind, name, nullptr); }
  bool has(Kind kind, const std::string& name) const { return attached(kind, name, nullptr); }
  /// Removes one (`target` nullptr: a stage-wide one); removing an absent one does nothing.
  void detach(Kind kind, const std::string& name, const Clip* target);
  bool attached(Kind kind, const std::string& name, const Clip* target) const;
  /// Whether a live handler of `kind` on `target` (nullptr: the stage's) would hear an event.
  bool listens(Kind kind, const Clip* target) const;
  /// The clips that live handlers of `kind` are attached to (not the stage's), each once, in the
  /// order they were first attached: what a finger can press.
  std::vector<const Clip*> targets(Kind kind) const;
  /// Calls the live handlers of `kind` on `target` (nullptr: the stage's), in the order they were
  /// attached; for checks, every check wherever it is attached.
  void deliver(Kind kind, const Clip* target, const Event& e);
  /// The handlers on a clip leaving the display go with it, and the stage-wide ones it owned.
  void clip_removed(const Clip& clip);
  /// Forgets the handlers that have gone; run between ticks.
  void prune();
  void clear() { registrations_.clear(); }
  /// Counts the handlers and checks attached and removed.
  uint64_t revision() const { return revision_; }

 private:
  struct Registration {
    Kind kind;
    std::string name;
    const Clip* target;        ///< nullptr: the stage itself
    std::weak_ptr<Clip> life;  ///< the handler dies with this clip
    bool has_life;             ///< false: a stage-wide handler that lives as long as the stage
    Handler fn;
    bool removed = false;
    bool live() const;
  };
  std::vector<std::shared_ptr<Registration>> matching(Kind kind, const Clip* target) const;

  std::vector<std::shared_ptr<Registration>> registrations_;
  bool prune_due_ = false;  ///< a registration was removed or its clip went away
  uint64_t revision_ = 0;
};

}  // namespace selvora
