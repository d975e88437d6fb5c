#pragma once

#include "runtime/behaviour.hpp"

namespace selvora {

/// Binds the title clips: `Burvalda_18` shows the device language's frame, `BurvaldaMc_91`
/// raises that title on the phone layout, `Interpolazione7_48` shows the system language's
/// frame.
void add_title_clips(Behaviours& behaviours);

}  // namespace selvora
