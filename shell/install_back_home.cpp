#include "core/book.hpp"

namespace selvora {

void install_back_home(BookParts&) {}

}  // namespace selvora
