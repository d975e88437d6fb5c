/*
 * Registers the three koala scenes, each under its own content class name and with its own needs
 * declaration.
 */
#include "core/book.hpp"
#include "scenes/koala/koala_scenes.hpp"

namespace selvora {

void install_koala(BookParts& book) {
  book.behaviours.add<KoalaScene>("mc_s1_koala_363", &KoalaScene::declare);
  book.behaviours.add<KoalaSecondScene>("mc_koala2_s1b_373", &KoalaSecondScene::declare);
  book.behaviours.add<KoalaBisScene>("mc_koala_bis_s1_3_552", &KoalaBisScene::declare);
}

}  // namespace selvora
