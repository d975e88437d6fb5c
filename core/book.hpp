#pragma once

#include <functional>
#include <vector>

#include "core/main_timeline.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/library.hpp"
#include "runtime/needs.hpp"

namespace selvora {

/// What each subsystem adds to the book: behaviours for its clip classes, parts of the main
/// timeline, and what those parts need of the content.
struct BookParts {
  Behaviours& behaviours;
  std::vector<MainTimeline::MakePart> main_parts;
  std::vector<Behaviours::Declare> main_needs;

  /// Adds a part of the main timeline of type T (constructed from the MainTimeline).
  template <class T>
  void add_main_part(Behaviours::Declare needs = nullptr) {
    main_parts.push_back([](MainTimeline& m) { return std::make_unique<T>(m); });
    if (needs) main_needs.push_back(std::move(needs));
  }
};

// Each subsystem installs itself (one function per unit, defined in its folder).
void install_startup(BookParts& book);         // core/
void install_screen_fit(BookParts& book);      // shell/
void install_cover_and_home(BookParts& book);  // shell/
void install_web_pages(BookParts& book);       // shell/
void install_back_home(BookParts& book);       // shell/
void install_credits(BookParts& book);         // shell/credits/, shell/gate/
void install_tree(BookParts& book);            // tree/
void install_story_scenes(BookParts& book);    // scenes/
void install_koala(BookParts& book);           // scenes/koala/
void install_elephant(BookParts& book);        // scenes/elephant/
void install_mouse(BookParts& book);           // scenes/mouse/
void install_ant(BookParts& book);             // scenes/ant/
void install_panda(BookParts& book);           // scenes/panda/
void install_kangaroo(BookParts& book);        // scenes/kangaroo/
void install_birds(BookParts& book);           // scenes/birds/
void install_toucan(BookParts& book);          // scenes/toucan/
void install_giraffe(BookParts& book);         // scenes/giraffe/
void install_elk(BookParts& book);             // scenes/elk/
void install_hedgehog(BookParts& book);        // scenes/hedgehog/
void install_snake(BookParts& book);           // scenes/snake/
void install_owls(BookParts& book);            // scenes/owls/
void install_mole(BookParts& book);            // scenes/mole/
void install_rhino(BookParts& book);           // scenes/rhino/
void install_finale(BookParts& book);          // finale/

/// Binds every clip class of the book to its code, the main timeline included.
void install_book(Behaviours& behaviours);

/// Installs the book into `behaviours`, loads the content folder `dir` into `library` and checks
/// it against what the code needs. Returns one message per fault; empty when the book can play.
std::vector<std::string> load_book(const std::string& dir, Library& library,
                                   Behaviours& behaviours);

}  // namespace selvora
