/*
 * Registers the elephant scene and the elephant's body by content class name, with their needs
 * declarations.
 */
#include "core/book.hpp"
#include "scenes/elephant/elephant_scene.hpp"

namespace selvora {

void install_elephant(BookParts& book) {
  book.behaviours.add<ElephantScene>("mc_elefante_se_337", &ElephantScene::declare);
  book.behaviours.add<ElephantBody>("ele_corpoB_fermo_274", &ElephantBody::declare);
}

}  // namespace selvora
