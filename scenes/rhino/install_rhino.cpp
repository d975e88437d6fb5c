/*
 * Registers both rhinoceros scenes, each under its own clip class with its needs, then the props
 * they share.
 */
#include "core/book.hpp"
#include "scenes/rhino/rhino_props.hpp"
#include "scenes/rhino/rhino_scenes.hpp"

namespace selvora {

void install_rhino(BookParts& book) {
  book.behaviours.add<RhinoScene>("mc_rino_s03_388", &RhinoScene::declare);
  book.behaviours.add<RhinoSecondScene>("mc_rinov2_s3b_404", &RhinoSecondScene::declare);
  install_rhino_props(book.behaviours);
}

}  // namespace selvora
