#include "core/book.hpp"

namespace selvora {

void install_story_scenes(BookParts&) {}

}  // namespace selvora
