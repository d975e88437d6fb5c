#include "core/book.hpp"

namespace selvora {

void install_koala(BookParts&) {}

}  // namespace selvora
