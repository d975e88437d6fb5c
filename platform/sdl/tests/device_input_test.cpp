/*
 * Feeds hand-made SDL events to DeviceInput and checks the calls that come out at an InputTarget.
 * The builders below make one event each, Recorder turns the calls into words, and the tests
 * compare the whole list, so a call too many fails as surely as one missing. What handle returns
 * is checked as well: false for an event that it leaves unused. One DeviceInput lives through a
 * whole test, since it remembers the finger, the focus and the sensor between events.
 */
#include "platform/sdl/device_input.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace selvora::sdl {
namespace {

// Writes each input call as a word with its numbers rounded: "press 384 512".
class Recorder final : public InputTarget {
 public:
  // In the order of the calls, which the tests compare as well.
  std::vector<std::string> calls;
  void press(Point p) override { add("press", p); }
  void move(Point p) override { add("move", p); }
  void release(Point p) override { add("release", p); }
  void accelerometer(double x, double y, double z) override {
    std::ostringstream s;
    // The stream's default of six digits hides the small errors of float arithmetic, so that -1 is
    // written as -1.
    s << "accel " << x << " " << y << " " << z;
    calls.push_back(s.str());
  }
  void focus_lost() override { calls.push_back("lost"); }
  void focus_back() override { calls.push_back("back"); }
  void key(const std::string& key) override { calls.push_back("key " + key); }

 private:
  void add(const char* what, Point p) {
    // Halves round away from zero: a place of 341.5 is written as 342.
    calls.push_back(std::string(what) + " " + std::to_string(std::lround(p.x)) + " " +
                    std::to_string(std::lround(p.y)));
  }
};

using Calls = std::vector<std::string>;

// A hi-DPI window of 384 x 683 units and 768 x 1366 pixels: the design area at scale 1, with a
// 342-pixel band above it when anchored at the bottom.
WindowGeometry tall_window(Align align) {
  // The size in window units, then in pixels, two to a unit. The width of 768 pixels sets the
  // scale of 1, and 1366 - 1024 leaves the 342 spare pixels.
  return {384, 683, 768, 1366, align};
}

// Places are in window units, not pixels. The last argument is the mouse's id, by which SDL marks
// mouse events that it makes from touches.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                       Uint32 which = 0) {
  // Cleared first, here and in the other builders, so that fields left unset read as 0.
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// Unlike the mouse's, a finger's place is a fraction of the window, from 0 to 1.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event of_type(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// SDL sends further key-down events while a key is held; a repeat other than 0 marks them.
SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// SDL gives an accelerometer's values in metres per second squared.
SDL_Event sensor(SDL_SensorID which, float x, float y, float z) {
  SDL_Event e{};
  e.type = SDL_SENSORUPDATE;
  e.sensor.which = which;
  e.sensor.data[0] = x;
  e.sensor.data[1] = y;
  e.sensor.data[2] = z;
  return e;
}

TEST(WindowToDesign, UndoesTheLetterboxOnEveryAlignmentAndDensity) {
  // Unit 427 is pixel 854, and less the band of 342 that is 512; unit 192 across is pixel 384.
  // Anchored at the top there is no band to take off, so unit 256 gives the same 512.
  EXPECT_NEAR(window_to_design(tall_window(Align::bottom), 192, 427).y, 512, 1e-9);
  EXPECT_NEAR(window_to_design(tall_window(Align::bottom), 192, 427).x, 384, 1e-9);
  EXPECT_NEAR(window_to_design(tall_window(Align::top), 192, 256).y, 512, 1e-9);
  // A wide window of 1000 x 512 pixels: half scale, centred across.
  const WindowGeometry wide{1000, 512, 1000, 512, Align::bottom};
  // The height sets the scale: 512 / 1024 is a half, so the area is 384 pixels wide with (1000 -
  // 384) / 2 = 308 on either side. Hence 308 maps to 0 and 692 to 768.
  EXPECT_NEAR(window_to_design(wide, 308, 0).x, 0, 1e-9);
  EXPECT_NEAR(window_to_design(wide, 692, 512).x, 768, 1e-9);
  EXPECT_NEAR(window_to_design(wide, 692, 512).y, 1024, 1e-9);
}

TEST(DeviceInput, TheLeftMouseButtonIsTheFingerInDesignUnits) {
  Recorder r;
  DeviceInput input(r);
  const WindowGeometry w = tall_window(Align::bottom);
  EXPECT_FALSE(input.handle(mouse_motion(10, 400), w));  // no button down: nothing
  input.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 192, 427), w);
  input.handle(mouse_motion(200, 427), w);
  // The right button goes down and up while the left is held; neither may press again or end the
  // left one's press.
  input.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), w);
  input.handle(mouse_button(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT), w);
  // Unit 171 is pixel 342, which less the band is the top edge, 0.
  input.handle(mouse_button(SDL_MOUSEBUTTONUP, 200, 171), w);  // in the band above the area
  // A touch also arrives as finger events, so its mouse copy must not count a second time.
  EXPECT_FALSE(input.handle(mouse_motion(5, 5, SDL_TOUCH_MOUSEID), w));
  EXPECT_EQ(r.calls, (Calls{"press 384 512", "move 400 512", "release 400 0"}));
}

TEST(DeviceInput, OnlyTheFirstFingerCountsUntilItComesUp) {
  Recorder r;
  DeviceInput input(r);
  const WindowGeometry w = tall_window(Align::top);
  input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), w);
  // Finger 8 comes down while 7 is held, so its motion and its lift are dropped too, even the lift
  // that comes after 7 has gone. It counts again only with a new press.
  input.handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), w);
  input.handle(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), w);
  input.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1), w);  // a mouse beside a finger
  // A quarter across is 96 of 384 units, or 192 pixels; a quarter down is 341.5, written as 342.
  input.handle(finger(SDL_FINGERMOTION, 7, 0.25f, 0.25f), w);
  input.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f), w);
  input.handle(finger(SDL_FINGERUP, 8, 0.2f, 0.2f), w);
  input.handle(finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), w);  // now the first finger
  EXPECT_EQ(r.calls, (Calls{"press 384 342", "move 192 342", "release 192 683", "press 384 683"}));
}

TEST(DeviceInput, FocusAndLifecycleGiveOneLossAndOneReturnInTurn) {
  Recorder r;
  DeviceInput input(r);
  const WindowGeometry w;
  // The first gain follows no loss and gives nothing. Focus lost and the background after it give
  // one loss between them, and the gain and the foreground after that one return. The last two
  // events show that the lifecycle alone gives a pair too.
  for (const SDL_Event& e :
       {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), window_event(SDL_WINDOWEVENT_FOCUS_LOST),
        of_type(SDL_APP_WILLENTERBACKGROUND), window_event(SDL_WINDOWEVENT_FOCUS_GAINED),
        of_type(SDL_APP_DIDENTERFOREGROUND), of_type(SDL_APP_WILLENTERBACKGROUND),
        of_type(SDL_APP_DIDENTERFOREGROUND)})
    input.handle(e, w);
  EXPECT_FALSE(input.handle(window_event(SDL_WINDOWEVENT_RESIZED), w));
  EXPECT_EQ(r.calls, (Calls{"lost", "back", "lost", "back"}));
}

TEST(DeviceInput, BackKeysAndTheAccelerometerOrItsKey) {
  Recorder r;
  DeviceInput input(r);
  const WindowGeometry w;
  input.handle(key(SDL_SCANCODE_ESCAPE), w);
  input.handle(key(SDL_SCANCODE_ESCAPE, 1), w);  // held down: once
  input.handle(key(SDL_SCANCODE_AC_BACK), w);
  // While no accelerometer is in use, J plays a shake of 3 along x.
  input.handle(key(SDL_SCANCODE_J), w);
  EXPECT_FALSE(input.handle(key(SDL_SCANCODE_F11), w));
  input.use_accelerometer(4);
  EXPECT_FALSE(input.handle(key(SDL_SCANCODE_J), w));  // a real one now says it
  // Readings reach the target in units of gravity, so 2.5 times the standard gravity arrives as
  // 2.5.
  input.handle(sensor(4, 0, -SDL_STANDARD_GRAVITY, 2.5f * SDL_STANDARD_GRAVITY), w);
  EXPECT_FALSE(input.handle(sensor(5, 30, 30, 30), w));  // another sensor
  EXPECT_EQ(r.calls, (Calls{"key back", "key back", "accel 3 0 0", "accel 0 -1 2.5"}));
}

// M, - and + (= unshifted, and the keypad's) are the grown-up's sound control; held, one step.
TEST(DeviceInput, SoundControlKeys) {
  Recorder r;
  DeviceInput input(r);
  const WindowGeometry w;
  // Five keys give three words, as the keypad's keys repeat those of the main block.
  for (SDL_Scancode code : {SDL_SCANCODE_M, SDL_SCANCODE_MINUS, SDL_SCANCODE_KP_MINUS,
                            SDL_SCANCODE_EQUALS, SDL_SCANCODE_KP_PLUS})
    EXPECT_TRUE(input.handle(key(code), w)) << code;
  // A held key is refused, so the list below has no third step down.
  EXPECT_FALSE(input.handle(key(SDL_SCANCODE_MINUS, 1), w));
  EXPECT_EQ(r.calls, (Calls{"key mute", "key volume down", "key volume down", "key volume up",
                            "key volume up"}));
}

}  // namespace
}  // namespace selvora::sdl
