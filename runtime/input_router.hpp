#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/input.hpp"
#include "runtime/keys.hpp"

namespace selvora {

class Clip;
class Stage;

/// Routes the backend's input to the stage's handlers: the first finger's press, move and
/// release (with the name under the finger), touches and clicks bubbling from the clip under
/// the finger to its parents, swipes and pans in gesture mode, the accelerometer and keys.
/// Every input that reaches a handler counts as a change: the frame after it runs.
class InputRouter {
 public:
  explicit InputRouter(Stage& stage) : stage_(stage) {}

  // Input from the backend, in design units.
  void press(Point p);
  void move(Point p);
  void release(Point p);
  void swipe(int offset_x, int offset_y);
  void pan(double dx, double dy, PanPhase phase);
  void accelerometer(double x, double y, double z);
  void key(const std::string& key);

  InputMode mode() const { return mode_; }
  /// Touch-point mode delivers touch begin and tap, gesture mode swipes and pans.
  void set_mode(InputMode mode);
  /// Registers a key handler under `name`; it dies with `owner`.
  void on_key(const std::string& name, const std::shared_ptr<Clip>& owner,
              std::function<void(KeyEvent&)> fn);
  void off_key(const std::string& name);
  /// What the back key does when no handler cancels it (the platform's: leave the app).
  void set_back_default(std::function<void()> fn) { back_default_ = std::move(fn); }

 private:
  struct KeyHandler {
    std::string name;
    std::weak_ptr<Clip> owner;
    bool has_owner;
    std::function<void(KeyEvent&)> fn;
  };
  void bubble(Kind kind, const std::vector<Clip*>& path, const Event& e);
  void track_gesture(Point p, bool up);

  Stage& stage_;
  InputMode mode_ = InputMode::touch;
  std::vector<KeyHandler> keys_;
  std::function<void()> back_default_;

  // The finger.
  bool finger_down_ = false;
  std::vector<std::weak_ptr<Clip>> down_path_;
  Point down_at_, last_at_;
  double down_ms_ = 0;
  bool panning_ = false;
};

}  // namespace selvora
