// Fuzzes the settings reader: a file is a complete table of addresses, with the English row
// that other languages fall back to, or it is refused with at least one message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/address_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> errors;
  const auto settings = selvora::parse_address_settings(
      std::string(reinterpret_cast<const char*>(data), size), errors);
  if (settings.has_value() == !errors.empty()) __builtin_trap();
  if (settings && !settings->pages.count("en")) __builtin_trap();
  return 0;
}
