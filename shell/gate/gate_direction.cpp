/*
 * Turns pan offsets and a random draw into direction codes, and a code into the instruction's
 * frame.
 */
#include "shell/gate/gate_direction.hpp"

#include <algorithm>

namespace selvora {

namespace {

constexpr double kLeastOffset = 20;

}  // namespace

int classify_pan(double dx, double dy, int last) {
  if (dx > kLeastOffset) return kRight;
  if (dy > kLeastOffset) return kDown;
  if (dx < -kLeastOffset) return kLeft;
  if (dy < -kLeastOffset) return kUp;
  return last;
}

int instruction_frame(int direction) {
  switch (direction) {
    case kRight:
      return 4;
    case kDown:
      return 1;
    case kLeft:
      return 3;
    default:
      return 2;  // up
  }
}

int draw_direction(double uniform) {
  // A draw of 0.6 gives 1 + 2 = 3, left; the clamp matters only for a draw outside [0, 1).
  return std::clamp(1 + static_cast<int>(uniform * 4), kRight, kUp);
}

}  // namespace selvora
