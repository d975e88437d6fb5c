#include "core/book.hpp"

namespace selvora {

void install_web_pages(BookParts&) {}

}  // namespace selvora
