#include "core/book.hpp"

namespace selvora {

void install_screen_fit(BookParts&) {}

}  // namespace selvora
