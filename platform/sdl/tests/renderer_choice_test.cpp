/*
 * Checks that choose_renderer() follows SDL_RENDER_DRIVER when it is set, and that
 * software_frame_ms() answers below zero for a size without pixels.
 */
#include "platform/sdl/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace selvora::sdl {
namespace {

// SDL_RENDER_DRIVER in the environment decides, and the log says so.
TEST(RendererChoice, TheEnvironmentDecidesWhereItNamesADriver) {
  const char* was = std::getenv("SDL_RENDER_DRIVER");
  // Copied at once, since setenv below may overwrite or free the string that was points to; later
  // was serves only as a test for null.
  const std::string before = was ? was : "";
  for (const auto& [driver, software] : {std::pair{"software", true}, {"opengl", false}}) {
    setenv("SDL_RENDER_DRIVER", driver, 1);
    const RendererChoice choice = choose_renderer(768, 1024);
    EXPECT_EQ(choice.software, software) << driver;
    EXPECT_NE(choice.why.find(std::string("SDL_RENDER_DRIVER=") + driver), std::string::npos)
        << choice.why;
  }
  if (was)
    setenv("SDL_RENDER_DRIVER", before.c_str(), 1);
  else
    unsetenv("SDL_RENDER_DRIVER");
}

TEST(RendererChoice, ASampleFrameIsTimedOnlyForAWindowThatHasPixels) {
  EXPECT_GE(software_frame_ms(64, 64), 0);
  EXPECT_LT(software_frame_ms(0, 64), 0);
}

}  // namespace
}  // namespace selvora::sdl
