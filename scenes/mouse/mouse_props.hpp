#pragma once

#include "runtime/behaviour.hpp"

namespace selvora {

class Behaviours;

/// The chestnuts `castagna1_300`, `castagna_294`, `castagna3_302` (the mouse's three, and the
/// elephant's one), the mouse's head `topo_testa_fermo` and the mouse by the elephant: each
/// rests on its frame 1 until it is played.
void install_mouse_props(Behaviours& behaviours);

}  // namespace selvora
