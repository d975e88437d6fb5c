/*
 * Translates SDL events into calls on an InputTarget, with positions converted from window units
 * to design units. handle() sorts events by type, and mouse and touch share the finger_ state:
 * whichever pressed first holds the stage until its own release, and presses from the other are
 * dropped meanwhile. focus() merges window and application lifecycle events into alternating
 * losses and returns. A true result means the event was recognized as input, even when nothing was
 * passed on to the target.
 */
#include "platform/sdl/device_input.hpp"

#include "platform/sdl/letterbox.hpp"

namespace selvora::sdl {

namespace {

// A jolt well past the tree's shake threshold, for machines without an accelerometer.
constexpr double kKeyJoltG = 3;

}  // namespace

// Works in two steps: window units to pixels, then pixels back through the transform used for
// drawing. In a window 768 units and 1536 pixels wide, sx is 2, so x = 100 becomes pixel 200
// before the inverse is applied.
Point window_to_design(const WindowGeometry& window, double x, double y) {
  const double sx = window.window_width > 0 ? double(window.pixel_width) / window.window_width : 1;
  const double sy =
      window.window_height > 0 ? double(window.pixel_height) / window.window_height : 1;
  const Affine to_screen =
      design_to_screen(window.pixel_width, window.pixel_height, window.align, window.shown_height);
  return to_screen.inverse().apply({x * sx, y * sy});
}

bool DeviceInput::handle(const SDL_Event& e, const WindowGeometry& window) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return handle_mouse(e, window);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return handle_touch(e, window);
    case SDL_SENSORUPDATE:
      // The id starts at -1, which SDL gives to no sensor, so readings are ignored until
      // use_accelerometer() names one.
      if (e.sensor.which != accelerometer_) return false;
      // SDL reports metres per second squared; a reading of 19.6133 becomes 2 g.
      target_.accelerometer(e.sensor.data[0] / SDL_STANDARD_GRAVITY,
                            e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                            e.sensor.data[2] / SDL_STANDARD_GRAVITY);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focus(false);
        return true;
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        focus(true);
        return true;
      }
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      focus(false);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      focus(true);
      return true;
    case SDL_KEYDOWN:
      return handle_key(e.key);
    default:
      return false;
  }
}

bool DeviceInput::handle_mouse(const SDL_Event& e, const WindowGeometry& window) {
  // Touches come as finger events; SDL's mouse copies of them would count twice.
  const Uint32 which = e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which;
  if (which == SDL_TOUCH_MOUSEID) return false;
  if (e.type == SDL_MOUSEMOTION) {
    // Hovering without a press that began with the mouse is not a drag, so the target sees no
    // move.
    if (finger_ != Finger::mouse) return false;
    target_.move(window_to_design(window, e.motion.x, e.motion.y));
    return true;
  }
  if (e.button.button != SDL_BUTTON_LEFT) return false;
  const Point p = window_to_design(window, e.button.x, e.button.y);
  // While a touch holds the stage, a click matches neither branch, and nor does its release, so
  // the target gets no unpaired press or release.
  if (e.type == SDL_MOUSEBUTTONDOWN && finger_ == Finger::none) {
    finger_ = Finger::mouse;
    target_.press(p);
  } else if (e.type == SDL_MOUSEBUTTONUP && finger_ == Finger::mouse) {
    finger_ = Finger::none;
    target_.release(p);
  }
  return true;
}

bool DeviceInput::handle_touch(const SDL_Event& e, const WindowGeometry& window) {
  const SDL_TouchFingerEvent& f = e.tfinger;
  // SDL gives finger positions as fractions of the window: 0.5 across a window 768 units wide is
  // 384.
  const Point p = window_to_design(window, f.x * window.window_width, f.y * window.window_height);
  if (e.type == SDL_FINGERDOWN) {
    if (finger_ != Finger::none) return true;
    finger_ = Finger::touch;
    finger_id_ = f.fingerId;
    target_.press(p);
    return true;
  }
  // finger_id_ keeps its old value after a release, so it means something only while finger_ is
  // touch; both have to be checked.
  if (finger_ != Finger::touch || f.fingerId != finger_id_) return true;
  if (e.type == SDL_FINGERMOTION) {
    target_.move(p);
  } else {
    finger_ = Finger::none;
    target_.release(p);
  }
  return true;
}

bool DeviceInput::handle_key(const SDL_KeyboardEvent& e) {
  // Holding a key counts once; otherwise a held J would send a stream of jolts.
  if (e.repeat) return false;
  switch (e.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      target_.key("back");
      return true;
    // The grown-up's sound control: M, and - and + (= on the keys where + needs a shift).
    case SDL_SCANCODE_M:
      target_.key("mute");
      return true;
    case SDL_SCANCODE_MINUS:
    case SDL_SCANCODE_KP_MINUS:
      target_.key("volume down");
      return true;
    case SDL_SCANCODE_EQUALS:
    case SDL_SCANCODE_KP_PLUS:
      target_.key("volume up");
      return true;
    case SDL_SCANCODE_J:
      // Zero is a valid sensor id, hence >= 0 and not > 0.
      if (accelerometer_ >= 0) return false;
      target_.accelerometer(kKeyJoltG, 0, 0);
      return true;
    default:
      return false;
  }
}

void DeviceInput::focus(bool gained) {
  // Leaving the app can bring both a window event and a lifecycle event; the second one finds the
  // state unchanged and stops here. As focused_ starts true, the first call the target gets is a
  // loss.
  if (gained == focused_) return;
  focused_ = gained;
  if (gained)
    target_.focus_back();
  else
    target_.focus_lost();
}

}  // namespace selvora::sdl
