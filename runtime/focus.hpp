#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace selvora {

class Clip;

/// Pairs of focus-loss and focus-return handlers registered by name, delivered in the order
/// they were registered.
class FocusPairs {
 public:
  /// Registers a pair; registering a name already registered changes nothing. A pair with an
  /// `owner` goes away with it.
  void add(const std::string& name, std::function<void()> lost, std::function<void()> back,
           const std::shared_ptr<Clip>& owner = nullptr);
  /// Removes a pair; removing an absent one does nothing.
  void remove(const std::string& name);
  bool has(const std::string& name) const;
  void lost() { deliver(true); }
  void back() { deliver(false); }
  /// Counts the pairs added and removed and the losses and returns delivered.
  uint64_t revision() const { return revision_; }

 private:
  struct Pair {
    std::string name;
    std::function<void()> lost, back;
    std::weak_ptr<Clip> owner;
    bool has_owner = false;
    bool removed = false;
  };
  void deliver(bool lost);
  void prune();
  std::vector<std::shared_ptr<Pair>> pairs_;
  uint64_t revision_ = 0;
};

}  // namespace selvora
