#include "core/book.hpp"
#include "scenes/ant/ant_scenes.hpp"

namespace selvora {

void install_ant(BookParts& book) {
  for (const AntVariant& v : ant_variants())
    book.behaviours.add(
        v.clip_class, [&v](Clip& c) { return std::make_unique<AntScene>(c, v); },
        [&v](Needs& n) { AntScene::declare(n, v); });
  book.behaviours.add<AntWaiting>(kAntWaitingClass, &AntWaiting::declare);
}

}  // namespace selvora
