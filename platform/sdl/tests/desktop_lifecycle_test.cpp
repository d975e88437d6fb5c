/*
 * Checks that function keys can stand in for the lifecycle events a mobile system would send. A
 * key given to DesktopLifecycle pushes SDL events onto the queue; drain takes them off and hands
 * them to DeviceInput, which tells the Focus target. The queue is shared by the whole process, so
 * it is emptied before the first key and again after each key that pushes.
 */
#include "platform/sdl/desktop_lifecycle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/device_input.hpp"

namespace selvora::sdl {
namespace {

class Focus final : public InputTarget {
 public:
  std::vector<std::string> calls;
  void press(Point) override {}
  void move(Point) override {}
  void release(Point) override {}
  void accelerometer(double, double, double) override {}
  void focus_lost() override { calls.push_back("lost"); }
  void focus_back() override { calls.push_back("back"); }
  void key(const std::string&) override {}
};

SDL_KeyboardEvent key(SDL_Scancode code) {
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.keysym.scancode = code;
  return e;
}

// What the keys pushed, in order, handed to the device's input as the loop would.
std::vector<Uint32> drain(DeviceInput& input) {
  std::vector<Uint32> types;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // SDL numbers its app events in one run, low memory included, so a range test picks them out
    // and drops whatever else was queued.
    if (e.type < SDL_APP_TERMINATING || e.type > SDL_APP_DIDENTERFOREGROUND) continue;
    types.push_back(e.type);
    input.handle(e, WindowGeometry{});
  }
  return types;
}

TEST(DesktopLifecycle, F9GoesToTheBackgroundAndBackAndF10GivesALowMemoryNotice) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  Focus focus;
  DeviceInput input(focus);
  DesktopLifecycle lifecycle;
  // Clears anything queued while SDL started, so that it can't mix with what the keys push.
  SDL_PumpEvents();
  drain(input);

  EXPECT_TRUE(lifecycle.handle(key(SDL_SCANCODE_F9)));
  EXPECT_TRUE(lifecycle.in_background());
  EXPECT_EQ(drain(input),
            (std::vector<Uint32>{SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}));
  EXPECT_TRUE(lifecycle.handle(key(SDL_SCANCODE_F9)));
  EXPECT_FALSE(lifecycle.in_background());
  EXPECT_EQ(drain(input),
            (std::vector<Uint32>{SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND}));
  EXPECT_TRUE(lifecycle.handle(key(SDL_SCANCODE_F10)));
  EXPECT_EQ(drain(input), (std::vector<Uint32>{SDL_APP_LOWMEMORY}));
  EXPECT_FALSE(lifecycle.handle(key(SDL_SCANCODE_F8)));
  // Each switch pushes two events but gives one call, and the low-memory notice gives none.
  EXPECT_EQ(focus.calls, (std::vector<std::string>{"lost", "back"}));
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace selvora::sdl
