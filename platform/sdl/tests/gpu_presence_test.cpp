/*
 * Checks how a GPU is detected from the entries of a device directory and the value of
 * LIBGL_ALWAYS_SOFTWARE. Each case builds its own temporary directory in place of /dev and passes
 * it in with the value, so the machine's real devices and environment don't affect the result.
 */
#include "platform/sdl/gpu_presence.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace selvora::sdl {
namespace {

namespace fs = std::filesystem;

// A /dev of its own holding `devices`, removed after the test.
class FakeDev {
 public:
  explicit FakeDev(std::initializer_list<const char*> devices) {
    // The process id keeps test processes running at the same time apart, and the counter keeps
    // directories within one process apart.
    root_ = fs::temp_directory_path() /
            ("selvora-dev-" + std::to_string(getpid()) + "-" + std::to_string(++made_));
    // Made even when no device is listed, as opening a file under dri would fail without it.
    fs::create_directories(root_ / "dri");
    for (const char* d : devices) std::ofstream(root_ / d) << "";
  }
  ~FakeDev() { fs::remove_all(root_); }
  const fs::path& path() const { return root_; }

 private:
  static inline int made_ = 0;
  fs::path root_;
};

TEST(GpuPresence, ARenderNodeOrNvidiasDeviceIsAGpuUnlessSoftwareIsAskedFor) {
#if defined(__linux__) && !defined(__ANDROID__)
  // On other platforms the body is left out and the test passes without checking anything.
  struct Case {
    std::initializer_list<const char*> devices;
    // Null means the variable is unset. "1" and "true" ask for software, while "0" and the empty
    // string count as not asking.
    const char* always_software;
    bool gpu;
  };
  const Case cases[] = {
      {{}, nullptr, false},                 // Xvfb, a container, a VM without a GPU
      {{"dri/card0"}, nullptr, false},      // a display controller only
      {{"dri/renderD128"}, nullptr, true},  // Mesa's drivers
      {{"nvidiactl"}, nullptr, true},       // NVIDIA's own driver
      {{"dri/renderD128"}, "1", false},     // LIBGL_ALWAYS_SOFTWARE=1
      {{"dri/renderD128"}, "true", false},
      {{"dri/renderD128"}, "0", true},
      {{"dri/renderD128"}, "", true},
  };
  for (const Case& c : cases) {
    const FakeDev dev(c.devices);
    EXPECT_EQ(gpu_present(dev.path(), c.always_software), c.gpu)
        << (c.devices.size() ? *c.devices.begin() : "nothing")
        << ", LIBGL_ALWAYS_SOFTWARE=" << (c.always_software ? c.always_software : "(unset)");
  }
#endif
}

}  // namespace
}  // namespace selvora::sdl
