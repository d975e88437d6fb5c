/*
 * Registers a scene for each of the three finale versions, then the gallery's clips; the callbacks
 * keep references to the versions, which are namespace-scope constants and not locals.
 */
#include "core/book.hpp"
#include "finale/finale_scene.hpp"
#include "finale/gallery_clips.hpp"

namespace selvora {

namespace {

void add_finale(BookParts& book, const FinaleVersion& version) {
  book.behaviours.add(
      version.clip_class, [&version](Clip& c) { return std::make_unique<FinaleScene>(c, version); },
      [&version](Needs& n) { FinaleScene::declare(n, version); });
}

}  // namespace

void install_finale(BookParts& book) {
  add_finale(book, kFinale1);
  add_finale(book, kFinale2);
  add_finale(book, kFinale3);
  install_gallery_clips(book.behaviours);
}

}  // namespace selvora
