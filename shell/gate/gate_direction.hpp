#pragma once

namespace selvora {

// The four directions a grown-up may be asked to drag in, by their codes.
inline constexpr int kNoDirection = 0;
inline constexpr int kRight = 1;
inline constexpr int kDown = 2;
inline constexpr int kLeft = 3;
inline constexpr int kUp = 4;

/// The direction of one pan report: right or left when its horizontal offset passes 20 units
/// (tested first, so a diagonal counts as horizontal), otherwise down or up when its vertical
/// offset does; `last` when neither passes.
int classify_pan(double dx, double dy, int last);

/// The frame of the instruction strip `anim_text_striscia` that asks for `direction`.
int instruction_frame(int direction);

/// The direction asked for, from a uniform draw in [0, 1): each of the four equally likely.
int draw_direction(double uniform);

}  // namespace selvora
