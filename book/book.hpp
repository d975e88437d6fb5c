#pragma once

#include <string>
#include <vector>

#include "core/book.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/library.hpp"

namespace selvora {

// The installers of the layers below the scenes, called in this order (one function per unit,
// defined in its folder).
void install_startup(BookParts& book);         // core/
void install_sound_controls(BookParts& book);  // core/
void install_screen_fit(BookParts& book);      // shell/
void install_cover_and_home(BookParts& book);  // shell/
void install_web_pages(BookParts& book);       // shell/
void install_back_home(BookParts& book);       // shell/
void install_credits(BookParts& book);         // shell/credits/, shell/gate/
void install_tree(BookParts& book);            // tree/
void install_story_scenes(BookParts& book);    // scenes/

/// Calls the installer of every animal scene and of the finale (`install_NAME`, defined in
/// scenes/<animal>/install_NAME.cpp or finale/install_NAME.cpp): the build finds them there.
void install_scenes(BookParts& book);

/// Binds every clip class of the book to its code, the main timeline included.
void install_book(Behaviours& behaviours);

/// Installs the book into `behaviours`, loads the content folder `dir` into `library` and checks
/// it against what the code needs. Returns one message per fault; empty when the book can play.
std::vector<std::string> load_book(const std::string& dir, Library& library,
                                   Behaviours& behaviours);

}  // namespace selvora
