/*
 * Registers the bird scenes, singing clips and leaves under their clip classes. Scenes and songs
 * get a factory and a declaration of needs per table row; the leaves get a factory only.
 */
#include <memory>

#include "core/book.hpp"
#include "scenes/birds/bird_scene.hpp"
#include "scenes/birds/flocks.hpp"
#include "scenes/birds/singing_clip.hpp"

namespace selvora {

void install_birds(BookParts& book) {
  // `flock` refers to the table row itself, so the captured references stay good after the loop.
  for (const Flock& flock : flocks())
    book.behaviours.add(
        flock.cls, [&flock](Clip& c) { return std::make_unique<BirdScene>(c, flock); },
        [&flock](Needs& n) { BirdScene::declare(n, flock); });
  for (const Song& song : songs())
    book.behaviours.add(
        song.cls, [&song](Clip& c) { return std::make_unique<SingingClip>(c, song); },
        [&song](Needs& n) { SingingClip::declare(n, song); });
  book.behaviours.add("foglia_corvo", [](Clip& c) { return std::make_unique<BirdLeaf>(c, false); });
  book.behaviours.add("foglia_uccello",
                      [](Clip& c) { return std::make_unique<BirdLeaf>(c, true); });
}

}  // namespace selvora
