#include "core/book.hpp"
#include "scenes/panda/panda_scenes.hpp"

namespace selvora {

namespace {

void add_panda(BookParts& book, const PandaVersion& version) {
  book.behaviours.add(
      version.clip_class, [&version](Clip& c) { return std::make_unique<PandaScene>(c, version); },
      [&version](Needs& n) { PandaScene::declare(n, version); });
}

}  // namespace

void install_panda(BookParts& book) {
  add_panda(book, kPanda1);
  add_panda(book, kPanda2);
  add_panda(book, kPanda3);
  book.behaviours.add<PandaWaiting>(PandaWaiting::clip_class, &PandaWaiting::declare);
}

}  // namespace selvora
