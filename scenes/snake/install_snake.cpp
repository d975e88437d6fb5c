/*
 * Registers one SnakeScene behaviour per version row, which the factories reference in static
 * storage, and the SnakeClimb behaviour beside them.
 */
#include "core/book.hpp"
#include "scenes/snake/snake_scenes.hpp"

namespace selvora {

void install_snake(BookParts& book) {
  for (const SnakeVersion& v : snake_versions())
    book.behaviours.add(
        v.cls, [&v](Clip& c) { return std::make_unique<SnakeScene>(c, v); },
        [&v](Needs& n) { SnakeScene::declare(n, v); });
  book.behaviours.add<SnakeClimb>(SnakeClimb::cls, &SnakeClimb::declare);
}

}  // namespace selvora
