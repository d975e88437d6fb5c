/*
 * Ends the process through std::abort, so no destructors or exit handlers run after the message.
 */
#include "runtime/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace selvora {

void assertion_failed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "selvora: %s:%d: assertion failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace selvora
