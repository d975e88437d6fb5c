#pragma once

#include <functional>
#include <memory>

namespace selvora {

class Clip;
class Stage;

enum class Property { x, y, rotation, scale_x, scale_y, alpha };

/// Animates one numeric property of a clip with quadratic ease-in-out, stepped by the stage on
/// every frame. It starts as it is made.
class Tween {
 public:
  Tween(Stage& stage, std::shared_ptr<Clip> target, Property property, double from, double to,
        double seconds);
  ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  /// Stops where it is.
  void stop();
  /// Goes on from the present value to `to` over `seconds`.
  void continue_to(double to, double seconds);
  /// Plays again from its start value.
  void restart();
  bool running() const { return running_; }
  /// Called once each time the tween reaches its end; nullptr removes it.
  void on_finish(std::function<void()> fn) { finish_ = std::move(fn); }
  /// The value it last set.
  double value() const { return value_; }

  /// Moves the tween to the stage's present time (called by the stage).
  void step(double now_ms);

 private:
  void set(double v);
  double read() const;

  Stage& stage_;
  std::weak_ptr<Clip> target_;
  Property property_;
  double begin_, end_, duration_ms_, start_ms_, value_;
  bool running_ = true;
  std::function<void()> finish_;
};

}  // namespace selvora
