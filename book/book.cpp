/*
 * Runs the installers over one shared BookParts, binds the main timeline from what they gathered,
 * then checks loaded content against the declared needs.
 */
#include "book/book.hpp"

#include "runtime/content_loader.hpp"

namespace selvora {

void install_book(Behaviours& behaviours) {
  BookParts book{behaviours, {}, {}};
  install_startup(book);
  install_sound_controls(book);
  install_screen_fit(book);
  install_cover_and_home(book);
  install_web_pages(book);
  install_back_home(book);
  install_credits(book);
  install_tree(book);
  install_story_scenes(book);
  install_scenes(book);
  // The captures take both lists as they stand here, so parts an installer adds later would miss
  // the main timeline.
  behaviours.add(
      "main",
      [parts = book.main_parts](Clip& c) { return std::make_unique<MainTimeline>(c, parts); },
      [needs = book.main_needs](Needs& n) {
        for (const auto& declare : needs) declare(n);
      });
}

std::vector<std::string> load_book(const std::string& dir, Library& library,
                                   Behaviours& behaviours) {
  install_book(behaviours);
  auto errors = load_content(dir, library);
  // A load error ends here with `behaviours` already filled and the needs unchecked.
  if (!errors.empty()) return errors;
  Needs needs;
  behaviours.declare(needs);
  return needs.unmet(library);
}

}  // namespace selvora
