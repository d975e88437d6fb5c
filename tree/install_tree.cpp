#include "core/book.hpp"

namespace selvora {

void install_tree(BookParts&) {}

}  // namespace selvora
