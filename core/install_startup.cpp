#include "core/book.hpp"

namespace selvora {

void install_startup(BookParts&) {}

}  // namespace selvora
