#include "core/book.hpp"
#include "scenes/mole/mole_scene.hpp"

namespace selvora {

void install_mole(BookParts& book) {
  book.behaviours.add<MoleScene>("mc_talpa_s13_499", &MoleScene::declare);
  book.behaviours.add<MoleWaiting>("talpa_stiracchio_500", &MoleWaiting::declare);
}

}  // namespace selvora
