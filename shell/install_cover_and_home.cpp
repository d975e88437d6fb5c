/*
 * Registers HomeScreen together with the Cover and StartOfPlay parts it fetches through installed,
 * then binds the squirrel clips.
 */
#include "core/book.hpp"
#include "shell/cover.hpp"
#include "shell/descent.hpp"
#include "shell/home.hpp"
#include "shell/squirrels.hpp"

namespace selvora {

void install_cover_and_home(BookParts& book) {
  book.add_main_part<Cover>(Cover::needs);
  book.add_main_part<StartOfPlay>(StartOfPlay::needs);
  book.add_main_part<HomeScreen>(HomeScreen::needs);
  install_squirrels(book.behaviours);
}

}  // namespace selvora
