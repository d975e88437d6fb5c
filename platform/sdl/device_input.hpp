#pragma once

#include <SDL.h>

#include <string>

#include "runtime/geometry.hpp"
#include "runtime/renderer.hpp"

namespace selvora::sdl {

/// What the device's input reaches: the stage's input calls, in design units and standard gravity.
class InputTarget {
 public:
  virtual ~InputTarget() = default;
  virtual void press(Point p) = 0;
  virtual void move(Point p) = 0;
  virtual void release(Point p) = 0;
  virtual void accelerometer(double x, double y, double z) = 0;
  virtual void focus_lost() = 0;
  virtual void focus_back() = 0;
  virtual void key(const std::string& key) = 0;
};

/// The window as input sees it: its size in SDL's window units (what mouse events use), its size
/// in pixels (what is drawn; larger on a hi-DPI screen), and how the stage anchors the design area.
struct WindowGeometry {
  int window_width = 768, window_height = 1024;
  int pixel_width = 768, pixel_height = 1024;
  Align align = Align::bottom;
  double shown_height = kDesignHeight;  ///< design units the window shows (the device's screen)
};

/// The design-area point under the window position (x, y), in window units: the inverse of the
/// letterbox the renderer draws through.
Point window_to_design(const WindowGeometry& window, double x, double y);

/// Turns SDL's input events into the stage's input: the left mouse button or the first finger on
/// a touch screen is the finger (the other fingers are ignored until it comes up), the
/// accelerometer's readings in units of standard gravity, window focus and the mobile lifecycle as
/// one loss and one return in turn, Escape and the Android back key as the back key.
class DeviceInput {
 public:
  explicit DeviceInput(InputTarget& target) : target_(target) {}

  /// Readings of the sensor `id` are the accelerometer's. Until one is named, the J key gives a
  /// single jolt of 3 g along x instead.
  void use_accelerometer(SDL_SensorID id) { accelerometer_ = id; }
  /// Handles `e` if it is input; false for any other event.
  bool handle(const SDL_Event& e, const WindowGeometry& window);

 private:
  enum class Finger { none, mouse, touch };
  bool handle_mouse(const SDL_Event& e, const WindowGeometry& window);
  bool handle_touch(const SDL_Event& e, const WindowGeometry& window);
  bool handle_key(const SDL_KeyboardEvent& e);
  void focus(bool gained);

  InputTarget& target_;
  Finger finger_ = Finger::none;
  SDL_FingerID finger_id_ = 0;
  bool focused_ = true;
  SDL_SensorID accelerometer_ = -1;
};

}  // namespace selvora::sdl
