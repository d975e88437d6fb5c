/*
 * Hands the waiting koala's sound to the shared frame-sound helper.
 */
#include "tree/koala_waiting.hpp"

#include "runtime/frame_sound.hpp"

namespace selvora {

void install_koala_waiting(Behaviours& behaviours) {
  add_frame_sound(behaviours, {"KOALA_fermoAlbero_368", 54, "KOALAATTESA"});
}

}  // namespace selvora
