#pragma once

namespace selvora {

class Behaviours;

/// The fourth squirrel `ScoiaFermo4`: its jump in place starts at this label and runs past the
/// frame that the finale watches for.
inline constexpr const char* kLastSquirrelClass = "scoiattolo_salto_finale";
inline constexpr const char* kLastSquirrelJump = "scoia_salta_inside";

/// The finale's own clips: the snakes `SERPE_finale_v1_625`, `_v2_646`, `_v3_648` and the mole
/// `talpa_finale_630` with their taps and sounds, and the gallery animals and the fourth squirrel,
/// which rest on their frame 1 until a tap plays one of their labels.
void install_gallery_clips(Behaviours& behaviours);

}  // namespace selvora
