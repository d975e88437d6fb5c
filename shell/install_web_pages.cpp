/*
 * Registers both web pages as one main part, with their offline message.
 */
#include "core/book.hpp"
#include "shell/web_page.hpp"

namespace selvora {

void install_web_pages(BookParts& book) {
  book.add_main_part<WebPages>(WebPages::needs);
  install_offline_message(book.behaviours);
}

}  // namespace selvora
