/*
 * Registers the elk scene and its two elk clips by content class name, with their needs
 * declarations.
 */
#include "core/book.hpp"
#include "scenes/elk/elk_scene.hpp"

namespace selvora {

void install_elk(BookParts& book) {
  book.behaviours.add<ElkScene>("mc_alce_s5_563", &ElkScene::declare);
  book.behaviours.add<ElkWithLeaves>("alce_fermo_foglie_210", &ElkWithLeaves::declare);
  book.behaviours.add<ElkLookingUp>("alce_fermo_568", &ElkLookingUp::declare);
}

}  // namespace selvora
