/*
 * Judges from device nodes and one environment value, without creating a GL context.
 */
#include "platform/sdl/gpu_presence.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace selvora::sdl {

namespace {

bool usable(const std::filesystem::path& device) {
  return access(device.c_str(), R_OK | W_OK) == 0;
}

bool asks_for_software(const char* value) {
  // Unset and empty ask for nothing; of other values only the exact texts 0 and false decline, so
  // "no" still asks.
  if (!value || !*value) return false;
  const std::string_view v(value);
  return v != "0" && v != "false";
}

}  // namespace

bool gpu_present(const std::filesystem::path& dev, const char* always_software) {
#if defined(__linux__) && !defined(__ANDROID__)
  if (asks_for_software(always_software)) return false;
  // Given an error code, a missing dri folder makes an empty loop instead of an exception, and
  // nvidiactl is still tried.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dev / "dri", error))
    if (entry.path().filename().string().starts_with("renderD") && usable(entry.path()))
      return true;
  return usable(dev / "nvidiactl");
#else
  (void)dev;
  (void)always_software;
  return true;
#endif
}

bool gpu_present() {
  return gpu_present("/dev", std::getenv("LIBGL_ALWAYS_SOFTWARE"));
}

}  // namespace selvora::sdl
