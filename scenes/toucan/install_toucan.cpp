#include "core/book.hpp"
#include "runtime/frame_sound.hpp"
#include "scenes/toucan/toucan_scene.hpp"

namespace selvora {

void install_toucan(BookParts& book) {
  book.behaviours.add<ToucanScene>("mc_tucano_s8_415", &ToucanScene::declare);
  book.behaviours.add<ToucanJuggling>("tucano_giocoliere", &ToucanJuggling::declare);
  book.behaviours.add<ToucanJugglingStart>("tucano_giocola_A_432", &ToucanJugglingStart::declare);
  // One pass of the juggling loop, with its sound.
  add_frame_sound(book.behaviours, {"tucano_giocola_B_433", 1, "TUCANOgiocoliereloop"});
}

}  // namespace selvora
