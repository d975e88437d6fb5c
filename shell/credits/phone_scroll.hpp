#pragma once

#include <array>

namespace selvora {

/// The phone credits text's scrolling: the automatic climb, the drag and the inertia after a
/// release, each one display frame at a time on the text's vertical position `y`.
struct PhoneScroll {
  static constexpr double y_position_text = -110;  ///< the top resting position

  double limite_scroll = y_position_text;  ///< the lowest position (the end of the credits)
  int flag = 0;  ///< 0 while the automatic scroll may run, 1 once it has reached the end
  std::array<double, 10> speedArray{};  ///< the last ten per-frame moves while dragged
  double speed = 0;                     ///< inertia, units per frame
  double prevY = 0;                     ///< the pointer's y at the previous frame
  double DRAG = 60;                     ///< inertia divisor

  bool operator==(const PhoneScroll&) const = default;

  /// One frame of the automatic scroll: up by one unit while above the end. Returns false
  /// when it has reached the end, leaving the text exactly there.
  bool autoScroll(double& y);
  /// The finger goes down on the text at `pointerY`.
  void press(double pointerY);
  /// One frame while pressed: the text follows the pointer, within its limits.
  void drag(double& y, double pointerY);
  /// The finger comes up: the mean of the last ten moves becomes the speed.
  void release();
  /// One frame of inertia: the text glides on, slowing by 1/DRAG a frame, until it stops or
  /// meets a limit.
  void inertia(double& y);
};

/// The lowest position of a text whose end lies `text_end` below its origin, on a screen
/// `visible_height` units high: the end of the text stays on screen, and a text shorter than
/// the screen does not scroll.
double lowest_text_position(double visible_height, double text_end);

}  // namespace selvora
