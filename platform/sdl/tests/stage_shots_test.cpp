/*
 * Takes a screenshot of a small two-symbol stage and reads the PNG back with Cairo to check its
 * size and two pixels. The same stage is then shot to a path that cannot be written, and its own
 * frame count must still be zero after both attempts.
 */
#include "platform/sdl/stage_shots.hpp"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>

#include "temp_folder.hpp"
#include "tests/stage_fixture.hpp"

namespace selvora::sdl {
namespace {

using selvora::sdl::testing::TempFolder;
using selvora::testing::StageFixture;

const char* kTimelines = R"({"symbols": {
  "main": {"frames": 2, "children": [
    {"name": "sky", "symbol": "sky", "from": 1, "to": 2},
    {"name": "box", "symbol": "box", "from": 1, "to": 2, "keys": [{"frame": 1, "x": 100, "y": 200}]}]},
  "sky": {"frames": 1, "art": "sky.svg"},
  "box": {"frames": 1, "art": "box.svg"}
}})";

// The stride counts bytes, so the row is found through a byte pointer before the cast to 32-bit
// pixels. Cairo stores a pixel as one native-endian word, and the mask drops its top byte, leaving
// 0xRRGGBB.
std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
}

TEST(OffscreenShots, WriteTheStagesPresentFrameAtOnePixelPerUnit) {
  TempFolder folder;
  folder.write("sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 768 1024">
    <rect width="768" height="1024" fill="#3366cc"/></svg>)");
  folder.write("box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
    <rect width="40" height="20" fill="#ff0000"/></svg>)");
  StageFixture fx(kTimelines);
  // The fixture's library gets its art boxes by hand, equal to the viewBox of each SVG above.
  fx.library.symbols["sky"].art_box = {0, 0, 768, 1024};
  fx.library.symbols["box"].art_box = {0, 0, 40, 20};
  Stage& stage = fx.start();
  stage.set_align(Align::top);

  OffscreenShots shots(folder.path());
  const auto png = folder.path() / "shot.png";
  ASSERT_EQ(shots.take(stage, png), "");
  cairo_surface_t* shot = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(shot), 768);
  EXPECT_EQ(cairo_image_surface_get_height(shot), 1024);
  // The box covers x 100 to 140 and y 200 to 240 - 20 = 220, so (120, 210) is its centre, and (10,
  // 1000) shows plain sky.
  EXPECT_EQ(pixel(shot, 120, 210), 0xff0000u);
  EXPECT_EQ(pixel(shot, 10, 1000), 0x3366ccu);
  cairo_surface_destroy(shot);

  // The parent folder does not exist, so the shot must return an error text instead of the empty
  // string that means success.
  EXPECT_NE(shots.take(stage, folder.path() / "no such folder" / "shot.png"), "");
  EXPECT_EQ(stage.frames_drawn(), 0u);  // shots are no frames of the stage's own
}

}  // namespace
}  // namespace selvora::sdl
