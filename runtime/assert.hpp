#pragma once

// Assertions for programmer errors (never for bad content or files, which report a status):
// checked in every build, since a wrong assumption here would otherwise be undefined behaviour.

namespace selvora {

/// Writes what failed and where to the standard error, and aborts.
[[noreturn]] void assertion_failed(const char* condition, const char* file, int line);

}  // namespace selvora

#define SELVORA_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::selvora::assertion_failed(#condition, __FILE__, __LINE__))
