/*
 * Registers one BackHomeButton behaviour for the tablet version and one for the phone, each tied
 * to its own record.
 */
#include "core/book.hpp"
#include "shell/back_home.hpp"

namespace selvora {

void install_back_home(BookParts& book) {
  for (const BackHomeVersion* v : {&kTabletBackHome, &kPhoneBackHome})
    book.behaviours.add(
        v->cls, [v](Clip& c) { return std::make_unique<BackHomeButton>(c, *v); },
        [v](Needs& n) { BackHomeButton::declare(n, *v); });
}

}  // namespace selvora
