/*
 * Adds Startup to the main timeline and declares the scene and the address settings it needs.
 */
#include "core/address_settings.hpp"
#include "core/book.hpp"
#include "core/startup.hpp"

namespace selvora {

void install_startup(BookParts& book) {
  book.add_main_part<Startup>([](Needs& n) {
    n.scene("Copertina", 1);
    n.check([](const Library& library) {
      std::vector<std::string> errors;
      // Only the messages matter here; Startup reads the settings again.
      read_address_settings(library.root, errors);
      return errors;
    });
  });
}

}  // namespace selvora
