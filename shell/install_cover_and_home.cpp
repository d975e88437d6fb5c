#include "core/book.hpp"

namespace selvora {

void install_cover_and_home(BookParts&) {}

}  // namespace selvora
