/*
 * Registers the owls' scene under its clip class with its needs, then their own clips.
 */
#include "core/book.hpp"
#include "scenes/owls/owl_clips.hpp"
#include "scenes/owls/owls_scene.hpp"

namespace selvora {

void install_owls(BookParts& book) {
  book.behaviours.add<OwlsScene>("mc_civette_s10_598", &OwlsScene::declare);
  install_owl_clips(book.behaviours);
}

}  // namespace selvora
