#pragma once

namespace selvora {

class Behaviours;

/// Binds the swing `ALTALENA_ferma_398` (one swing with its rocking sound, then rest) and the
/// rhinoceros on the swing `RinoAltalena`, class `rino_su_altalena` (it rests on frame 1, plays
/// a jump from "rino_saltino" or "rino_salto_selvora" and rests again).
void install_rhino_props(Behaviours& behaviours);

}  // namespace selvora
