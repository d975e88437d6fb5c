// Fuzzes the content loader's timeline files: parsing, extensions and the library's checks must
// give messages, never crash, hang or run out of stack.

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/content_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  selvora::Library library;
  parse_timelines(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", library);
  apply_extensions(library);
  check_library(library);
  return 0;
}
