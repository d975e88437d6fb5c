/*
 * Runs the subsystem installers over one shared BookParts, then registers the main timeline from
 * what they collected.
 */
#include "core/book.hpp"

namespace selvora {

void install_book(Behaviours& behaviours) {
  BookParts book{behaviours, {}, {}};
  install_startup(book);
  install_screen_fit(book);
  install_cover_and_home(book);
  install_web_pages(book);
  install_back_home(book);
  install_tree(book);
  install_story_scenes(book);
  install_koala(book);
  // This follows the installers because the captures copy both lists here.
  behaviours.add(
      "main",
      [parts = book.main_parts](Clip& c) { return std::make_unique<MainTimeline>(c, parts); },
      [needs = book.main_needs](Needs& n) {
        for (const auto& declare : needs) declare(n);
      });
}

}  // namespace selvora
