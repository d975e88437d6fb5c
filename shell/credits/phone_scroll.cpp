/*
 * Moves the credits text one frame at a time through `y`, which the caller reads from the clip and
 * writes back. A press clears the history of moves, drags fill it, the release turns it into a
 * speed and the inertia frames use that up.
 */
#include "shell/credits/phone_scroll.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace selvora {

namespace {

constexpr double kLeastSpeed = 0.5;

}  // namespace

bool PhoneScroll::autoScroll(double& y) {
  if (flag == 0 && y > limite_scroll) {
    y -= 1;
    return true;
  }
  flag = 1;
  y = limite_scroll;
  return false;
}

void PhoneScroll::press(double pointerY) {
  flag = 0;
  speedArray.fill(0);
  speed = 0;
  prevY = pointerY;
}

void PhoneScroll::drag(double& y, double pointerY) {
  const double move = pointerY - prevY;
  y += move;
  if (y < limite_scroll)
    y = limite_scroll;
  else if (y >= y_position_text)
    y = y_position_text;
  std::rotate(speedArray.begin(), speedArray.begin() + 1, speedArray.end());
  speedArray.back() = move;
  prevY = pointerY;
}

void PhoneScroll::release() {
  // Frames without a drag count as zero: two moves of 10 give a speed of 2.
  speed = std::accumulate(speedArray.begin(), speedArray.end(), 0.0) / speedArray.size();
}

void PhoneScroll::inertia(double& y) {
  if (std::fabs(speed) < kLeastSpeed) speed = 0;
  if (speed < 0) {
    // Tests whether a whole step still fits: with a limit of -500 and a speed of -6, -493 moves to
    // -499, while -495 lands on -500.
    if (y > limite_scroll - speed) {
      y += speed;
      speed -= speed / DRAG;
    } else {
      y = limite_scroll;
      speed = 0;
    }
  } else if (y < y_position_text - speed) {
    y += speed;
    speed -= speed / DRAG;
  } else {
    y = y_position_text;
    speed = 0;
  }
}

double lowest_text_position(double visible_height, double text_end) {
  return std::min(PhoneScroll::y_position_text, visible_height - text_end);
}

}  // namespace selvora
