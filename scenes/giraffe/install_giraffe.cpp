/*
 * Registers the giraffe scene by content class name, with its needs declaration.
 */
#include "core/book.hpp"
#include "scenes/giraffe/giraffe_scene.hpp"

namespace selvora {

void install_giraffe(BookParts& book) {
  book.behaviours.add<GiraffeScene>("mc_giraffa_s9_574", &GiraffeScene::declare);
}

}  // namespace selvora
