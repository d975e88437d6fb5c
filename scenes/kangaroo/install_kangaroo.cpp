#include "core/book.hpp"
#include "scenes/kangaroo/kangaroo_scene.hpp"

namespace selvora {

void install_kangaroo(BookParts& book) {
  book.behaviours.add<KangarooScene>("mc_canguro_s4_555", &KangarooScene::declare);
  book.behaviours.add<KangarooBouncing>("CANGURO_fermo_189", &KangarooBouncing::declare);
}

}  // namespace selvora
