#pragma once

#include "runtime/behaviour.hpp"

namespace selvora {

/// Binds the clips that apply the screen fit's offsets when they are shown: the maker's logo,
/// the grown-ups and credits buttons move their inner parts up, and `logoClip_1` puts its logo
/// off the visible stage.
void add_screen_fit_clips(Behaviours& behaviours);

}  // namespace selvora
