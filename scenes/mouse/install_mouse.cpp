/*
 * Registers the mouse scene under its clip class with its needs, then its props' behaviours.
 */
#include "core/book.hpp"
#include "scenes/mouse/mouse_props.hpp"
#include "scenes/mouse/mouse_scene.hpp"

namespace selvora {

void install_mouse(BookParts& book) {
  book.behaviours.add<MouseScene>("mc_topo_s999_607", &MouseScene::declare);
  install_mouse_props(book.behaviours);
}

}  // namespace selvora
