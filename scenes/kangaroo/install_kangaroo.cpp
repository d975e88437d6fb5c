#include "core/book.hpp"
#include "runtime/frame_sound.hpp"
#include "scenes/kangaroo/kangaroo_scene.hpp"

namespace selvora {

void install_kangaroo(BookParts& book) {
  book.behaviours.add<KangarooScene>("mc_canguro_s4_555", &KangarooScene::declare);
  // The kangaroo bouncing on the spot, a spring sound on every bounce.
  add_frame_sound(book.behaviours, {"CANGURO_fermo_189", 39, "CANGUROMOLLEGGIO"});
}

}  // namespace selvora
