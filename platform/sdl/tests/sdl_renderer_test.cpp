/*
 * Draws small known SVG pieces through SdlRenderer into off-screen shots and compares single
 * pixels with colours worked out by hand. The fixture writes the pieces to a temporary folder,
 * opens a hidden window with one of the two renderers and offers shot(), which lays a grey sheet
 * under what a test draws. Tests of other target sizes or of clearing run begin_frame, draw_art
 * and end_frame themselves. Captured log lines show when art was read and failed. The plain tests
 * at the end cover a video without a window and the texture cache.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>

#include "log_capture.hpp"
#include "platform/sdl/design_shot.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "temp_folder.hpp"

namespace selvora::sdl {
namespace {

using testing::LogCapture;
using testing::TempFolder;

// A 40 x 20 flag whose registration point (0, 0) is the middle of its opaque red left half;
// the right half is green at half opacity.
constexpr const char* kFlagSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="40" height="20" viewBox="-10 -10 40 20">
  <rect x="-10" y="-10" width="20" height="20" fill="#ff0000"/>
  <rect x="10" y="-10" width="20" height="20" fill="#00ff00" fill-opacity="0.5"/>
</svg>)";
// Equal to the viewBox, so a unit of the box is a unit of the document and local points can be
// read off the SVG. The boxes below keep to this; one test passes another box to stretch its art.
constexpr Rect kFlagBox{-10, -10, 40, 20};

constexpr const char* kGreySvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="768" height="1024" viewBox="0 0 768 1024">
  <rect width="768" height="1024" fill="#404040"/>
</svg>)";
constexpr Rect kGreyBox{0, 0, 768, 1024};

// Columns one unit wide, red and blue by turns, starting red.
constexpr const char* kStripesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="8" height="4" viewBox="0 0 8 4">
  <rect width="8" height="4" fill="#0000ff"/>
  <rect x="0" width="1" height="4" fill="#ff0000"/><rect x="2" width="1" height="4" fill="#ff0000"/>
  <rect x="4" width="1" height="4" fill="#ff0000"/><rect x="6" width="1" height="4" fill="#ff0000"/>
</svg>)";
constexpr Rect kStripesBox{0, 0, 8, 4};

// A red square 10 units across at (20, 5) of a box 40 units across, transparent all around it.
constexpr const char* kMarginSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="40" height="40" viewBox="0 0 40 40">
  <rect x="20" y="5" width="10" height="10" fill="#ff0000"/>
</svg>)";
constexpr Rect kMarginBox{0, 0, 40, 40};

// A veil of one colour at part opacity, 40 units square; and the same with one unit at its
// corner (0, 0) of another colour.
constexpr const char* kVeilSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="40" height="40" viewBox="0 0 40 40">
  <rect width="40" height="40" fill="#2040c0" fill-opacity="0.45"/>
</svg>)";
constexpr const char* kMarkedVeilSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="40" height="40" viewBox="0 0 40 40">
  <rect width="40" height="40" fill="#2040c0" fill-opacity="0.45"/>
  <rect width="1" height="1" fill="#ffffff"/>
</svg>)";
constexpr Rect kVeilBox{0, 0, 40, 40};

// Blue, 40 x 20, red in its top right corner and green in its bottom left: a mirror, a turn or
// a swap of its axes moves them apart.
constexpr const char* kCornersSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="40" height="20" viewBox="0 0 40 20">
  <rect width="40" height="20" fill="#0000ff"/>
  <rect x="30" width="10" height="10" fill="#ff0000"/>
  <rect y="10" width="10" height="10" fill="#00ff00"/>
</svg>)";
constexpr Rect kCornersBox{0, 0, 40, 20};

constexpr const char* kEmptySvg = R"(<svg xmlns="http://www.w3.org/2000/svg"
    width="40" height="40" viewBox="0 0 40 40"/>)";

struct Rgb {
  int r, g, b;
};

// The surface must hold 32-bit pixels and (x, y) must lie inside it, as the memory is read
// directly. Rows are found by the stride, in bytes, since Cairo may pad them, and each pixel is a
// native-endian word, so shifts give the channels on any machine. Colours are premultiplied by
// alpha, which is dropped: half green over nothing would read 128, not 255.
Rgb pixel(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(surface) +
      static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
          static_cast<int>(p & 0xff)};
}

void expect_near(Rgb actual, Rgb expected, const char* where) {
  constexpr int kTolerance = 3;
  EXPECT_NEAR(actual.r, expected.r, kTolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, kTolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, kTolerance) << where;
}

// Each test runs on the OpenGL renderer and on SDL's software renderer.
class SdlRendererTest : public ::testing::TestWithParam<bool> {
 protected:
  // The folder is filled before the renderer is built on it. A failed assertion or a skip here
  // keeps the test body from running, so tests can use renderer_ unchecked. Where SDL gives
  // something other than OpenGL the run is skipped, since it would show nothing about OpenGL.
  void SetUp() override {
    folder_.write("flag.svg", kFlagSvg);
    folder_.write("grey.svg", kGreySvg);
    folder_.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    folder_.write("stripes.svg", kStripesSvg);
    folder_.write("margin.svg", kMarginSvg);
    folder_.write("empty.svg", kEmptySvg);
    folder_.write("corners.svg", kCornersSvg);
    folder_.write("veil.svg", kVeilSvg);
    folder_.write("marked_veil.svg", kMarkedVeilSvg);
    VideoOptions options;
    options.hidden = true;
    options.software = GetParam();
    std::string error;
    video_ = SdlVideo::open(options, error);
    ASSERT_NE(video_, nullptr) << error;
    if (GetParam()) {
      ASSERT_EQ(video_->renderer_name(), "software");
    } else if (video_->renderer_name() != "opengl") {
      GTEST_SKIP() << "no OpenGL here";
    }
    renderer_ = std::make_unique<SdlRenderer>(video_->renderer(), folder_.path());
  }

  // A design shot is 768 x 1024, so one design unit is one pixel and a test's coordinates serve
  // for both. The grey sheet makes an untouched pixel read 64, 64, 64, which tells it from a
  // cleared one and shows blending.
  Raster shot(const std::function<void(Renderer&)>& draw) {
    return render_design_shot(*renderer_, [&] {
      renderer_->begin_frame(Align::bottom);
      renderer_->draw_art("grey.svg", kGreyBox, Affine{}, 1);
      draw(*renderer_);
      renderer_->end_frame();
    });
  }

  // Members are destroyed in reverse order: the renderer first, as it draws with the SDL renderer
  // obtained from video_, then the video, then the folder.
  TempFolder folder_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_P(SdlRendererTest, DrawsRotatedAboutTheRegistrationPointWithPremultipliedAlpha) {
  const Raster frame = shot([](Renderer& r) {
    r.draw_art("flag.svg", kFlagBox, Affine::place(384, 512, 90, 1, 1), 0.5);
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  cairo_surface_t* s = frame.surface.get();
  // Turned a quarter clockwise about (384, 512): the flag's +x now points down the screen.
  // Red through a clip at half alpha covers half of the grey (64, 64, 64).
  expect_near(pixel(s, 384, 512), {160, 32, 32}, "red half at the registration point");
  // Turned back, this pixel is the flag's own (-6, 5), inside the red half.
  expect_near(pixel(s, 379, 506), {160, 32, 32}, "red half, up and left");
  // Green at half opacity through a clip at half alpha covers a quarter of the grey.
  expect_near(pixel(s, 384, 532), {48, 112, 48}, "green half below the point");
  // Turned back, this pixel and the next are (0, -20) and (-22, 0), both outside the flag's box.
  expect_near(pixel(s, 404, 512), {64, 64, 64}, "where the green would be unturned");
  expect_near(pixel(s, 384, 490), {64, 64, 64}, "above the flag");
}

// Every transform of a piece lands its texels where the transform says, on every renderer:
// turned by quarters or aslant, mirrored, skewed, scaled, nested.
TEST_P(SdlRendererTest, EveryAffineTransformPutsTheArtWhereItSays) {
  // The expected places come from m.apply() below, so the test holds the renderer to Affine's own
  // idea of a transform, whatever order the product composes in.
  const Affine nested = Affine::place(300, 200, 30, 1.5, 1.5) * Affine::place(40, 0, 60, -1, 1);
  for (const Affine& m : {Affine::place(400, 500, 90, -1, 1), Affine::place(400, 500, 90, 1, -1),
                          Affine::place(400, 500, -90, -1, 1), Affine::place(400, 500, 90, 2, 2),
                          Affine::place(400, 500, 180, 1, 1), Affine::place(400, 500, 0, -1, 1),
                          Affine::place(400, 500, 0, 1, -2), Affine::place(400, 500, 33, -1.5, 1.5),
                          Affine{1, 0.3, 0.5, 1, 400, 500}, nested}) {
    const Raster frame = shot([&](Renderer& r) { r.draw_art("corners.svg", kCornersBox, m, 1); });
    ASSERT_NE(frame.surface, nullptr) << frame.error;
    // Takes a point of the art to the pixel it should cover. The points used lie 5 units inside
    // the art and its corner patches, so cutting the coordinates to whole pixels cannot reach
    // another colour.
    const auto at = [&](double x, double y) {
      const Point p = m.apply({x, y});
      return pixel(frame.surface.get(), static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const std::string where = "through {" + std::to_string(m.a) + ", " + std::to_string(m.b) +
                              ", " + std::to_string(m.c) + ", " + std::to_string(m.d) + "}: ";
    expect_near(at(35, 5), {255, 0, 0}, (where + "the red corner").c_str());
    expect_near(at(5, 15), {0, 255, 0}, (where + "the green corner").c_str());
    expect_near(at(5, 5), {0, 0, 255}, (where + "the blue corner").c_str());
    expect_near(at(35, 15), {0, 0, 255}, (where + "the other blue corner").c_str());
  }
}

// A window of 5.6 million pixels: art aslant and a thousand pixels across or more is drawn whole
// (SDL's software renderer overflows on such a triangle and reads outside its texture).
TEST_P(SdlRendererTest, LargeArtAslantOnALargeTargetIsDrawnWhole) {
  // A tilt of 0.05 degrees shifts the end of a 1600-pixel edge by about 1.4 pixels, too little to
  // matter at the points read, yet the art is no longer upright.
  const Raster frame = render_shot(*renderer_, 2048, 2732, [&] {
    renderer_->begin_frame(Align::bottom);
    renderer_->draw_art("grey.svg", kGreyBox, Affine::place(0, 0, 0.05, 1, 1), 1);
    // Its box fifteen times the document's: 1600 x 800 texels.
    renderer_->draw_art("corners.svg", {0, 0, 600, 300}, Affine::place(100, 300, 0.05, 1, 1), 1);
    renderer_->end_frame();
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  cairo_surface_t* s = frame.surface.get();
  // 8/3 pixels a unit: the corners' piece spans 1600 x 800 pixels from (267, 800).
  expect_near(pixel(s, 1024, 100), {64, 64, 64}, "the grey background, top");
  expect_near(pixel(s, 1024, 2600), {64, 64, 64}, "the grey background, bottom");
  // The box stretches the document fifteen times, so the red patch spans x 1467 to 1867 and y 800
  // to 1200 on the target, and the green one x 267 to 667 and y 1200 to 1600.
  expect_near(pixel(s, 1700, 1000), {255, 0, 0}, "the red corner");
  expect_near(pixel(s, 400, 1500), {0, 255, 0}, "the green corner");
  expect_near(pixel(s, 1000, 1200), {0, 0, 255}, "the blue middle");
}

TEST_P(SdlRendererTest, DrawsThroughTheLetterboxAndIntoTheBands) {
  // 384 x 700: half scale, the design area's bottom on the screen's, a 188-pixel band above it.
  const Raster frame = render_shot(*renderer_, 384, 700, [&] {
    renderer_->begin_frame(Align::bottom);
    renderer_->draw_art("grey.svg", kGreyBox, Affine{}, 1);
    renderer_->draw_art("flag.svg", kFlagBox, Affine::place(384, 512, 0, 1, 1), 1);
    renderer_->draw_art("flag.svg", kFlagBox, Affine::place(384, -200, 0, 1, 1), 1);
    renderer_->end_frame();
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  cairo_surface_t* s = frame.surface.get();
  // Design y 512 lands at 188 + 256 = 444, and the second flag's -200 at 188 - 100 = 88.
  expect_near(pixel(s, 192, 444), {255, 0, 0}, "the design area's centre");
  expect_near(pixel(s, 192, 190), {64, 64, 64}, "the design area's top edge");
  expect_near(pixel(s, 192, 88), {255, 0, 0}, "art above the design area, in the band");
  expect_near(pixel(s, 192, 150), {0, 0, 0}, "an empty band");
}

TEST_P(SdlRendererTest, DrawsNothingInTheBarsBesideTheDesignArea) {
  // 1000 x 512: half scale, the design area in the columns 308 to 692, black bars beside it.
  const Raster frame = render_shot(*renderer_, 1000, 512, [&] {
    renderer_->begin_frame(Align::bottom);
    renderer_->draw_art("grey.svg", kGreyBox, Affine{}, 1);
    // Half of -100 and of 868 from column 308 gives 258 and 742: both flags are inside the window,
    // so they stay unseen only if drawing is clipped to the design area's columns.
    renderer_->draw_art("flag.svg", kFlagBox, Affine::place(-100, 512, 0, 1, 1), 1);
    renderer_->draw_art("flag.svg", kFlagBox, Affine::place(868, 512, 0, 1, 1), 1);
    renderer_->end_frame();
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  cairo_surface_t* s = frame.surface.get();
  expect_near(pixel(s, 500, 256), {64, 64, 64}, "the design area");
  expect_near(pixel(s, 309, 256), {64, 64, 64}, "its first column");
  expect_near(pixel(s, 258, 256), {0, 0, 0}, "art left of the design area, in the bar");
  expect_near(pixel(s, 307, 256), {0, 0, 0}, "the left bar's last column");
  expect_near(pixel(s, 742, 256), {0, 0, 0}, "art right of the design area, in the bar");
}

// Each piece is asked for twice in one frame, so two lines rather than four show that a failure is
// remembered. The lines come in the order in which the pieces first failed, and the frame itself
// still succeeds.
TEST_P(SdlRendererTest, MissingOrBrokenArtIsSaidOnceAndDrawsNothing) {
  const LogCapture log;
  const Raster frame = shot([](Renderer& r) {
    for (int i = 0; i < 2; ++i) {
      r.draw_art("no/such.svg", kFlagBox, Affine::place(384, 512, 0, 1, 1), 1);
      r.draw_art("broken.svg", kFlagBox, Affine::place(384, 512, 0, 1, 1), 1);
    }
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  expect_near(pixel(frame.surface.get(), 384, 512), {64, 64, 64}, "nothing drawn");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("no/such.svg"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("broken.svg"), std::string::npos) << log.lines()[1];
}

TEST_P(SdlRendererTest, UprightUnscaledArtIsSampledNearestAndScaledArtLinearlyInOneFrame) {
  const Raster frame = shot([](Renderer& r) {
    // Off the pixel grid by 0.4: drawn texel for pixel from the nearest whole pixel.
    r.draw_art("stripes.svg", kStripesBox, Affine::place(100.4, 100, 0, 1, 1), 1);
    // Drawn between two unscaled copies of the same piece: were the filter left over from one draw
    // to the next, the third copy would come out blended.
    r.draw_art("stripes.svg", kStripesBox, Affine::place(300, 100, 0, 1.5, 1.5), 1);
    r.draw_art("stripes.svg", kStripesBox, Affine::place(500.4, 100, 0, 1, 1), 1);
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  cairo_surface_t* s = frame.surface.get();
  for (const int left : {100, 500}) {
    for (int i = 0; i < 8; ++i) {
      const Rgb expected = i % 2 ? Rgb{0, 0, 255} : Rgb{255, 0, 0};
      expect_near(pixel(s, left + i, 102), expected, "a stripe unscaled, one texel a pixel");
    }
  }
  bool blended = false;
  for (int x = 300; x < 312; ++x) {
    const Rgb p = pixel(s, x, 102);
    // An unblended column has either red or blue at 0, so both above 40 can come only from mixing
    // neighbours.
    blended = blended || (p.r > 40 && p.b > 40);
  }
  EXPECT_TRUE(blended) << "scaled stripes are filtered where they meet";
}

// With the margins cut away, the part that is drawn has its own offset in the box, and a turn or a
// scale that ignored the offset would move the square. The pixels read lie just inside and just
// outside its edges.
TEST_P(SdlRendererTest, ArtWithTransparentMarginsStaysInPlaceTurnedAndScaled) {
  const Raster frame = shot([](Renderer& r) {
    r.draw_art("margin.svg", kMarginBox, Affine::place(384, 512, 90, 2, 2), 1);
    r.draw_art("margin.svg", kMarginBox, Affine::place(100, 100, 0, 1, 1), 1);
    r.draw_art("margin.svg", kMarginBox, Affine::place(100, 300, 0, 2, 2), 1);
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  cairo_surface_t* s = frame.surface.get();
  // Turned a quarter clockwise, twice the size: the square's (20..30, 5..15) lands on
  // x 354..374, y 552..572.
  expect_near(pixel(s, 364, 562), {255, 0, 0}, "the turned square's middle");
  expect_near(pixel(s, 356, 554), {255, 0, 0}, "near its corner");
  expect_near(pixel(s, 364, 549), {64, 64, 64}, "just before it");
  expect_near(pixel(s, 364, 575), {64, 64, 64}, "just after it");
  expect_near(pixel(s, 351, 562), {64, 64, 64}, "just beside it");
  expect_near(pixel(s, 125, 110), {255, 0, 0}, "the unturned square");
  expect_near(pixel(s, 118, 110), {64, 64, 64}, "left of it");
  expect_near(pixel(s, 125, 103), {64, 64, 64}, "above it");
  expect_near(pixel(s, 119, 110), {64, 64, 64}, "the transparent texel beside it");
  // Twice the size, upright: x 140..160.
  expect_near(pixel(s, 150, 320), {255, 0, 0}, "the scaled square's middle");
  if (GetParam()) return;  // SDL's software renderer filters in a way of its own
  // OpenGL's bilinear filtering fades the edge over a texel, two pixels, as without the margins
  // cut away.
  expect_near(pixel(s, 140, 320), {207, 16, 16}, "three quarters red at its edge");
  // With a texel spread over two pixels, the centre of pixel 139 is at 19.75 in the box, between
  // texel centres at 19.5 and 20.5: a quarter red, 0.25 * 255 + 0.75 * 64 = 112. Pixel 140 is at
  // 20.25, three quarters red.
  expect_near(pixel(s, 139, 320), {112, 48, 48}, "a quarter red just outside it");
}

// Every texel here is opaque, so the transparency comes from the draw's alpha alone. Blending must
// heed both: 0.5 * 255 + 0.5 * 64 gives 160, and without it the grey's 32 would be missing from
// green and blue.
TEST_P(SdlRendererTest, OpaqueArtAtPartAlphaStillBlends) {
  const Raster frame = shot([](Renderer& r) {
    r.draw_art("stripes.svg", kStripesBox, Affine::place(100, 100, 0, 1, 1), 0.5);
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  expect_near(pixel(frame.surface.get(), 100, 102), {160, 32, 32}, "red at half over the grey");
}

// Two frames go to one target, the first filled with grey, so grey left in the second means it was
// not cleared. shot() would not do, as it paints the sheet in its own frame.
TEST_P(SdlRendererTest, EachFrameStartsFromBlack) {
  const auto two_frames = [&](const std::function<void()>& second) {
    return render_design_shot(*renderer_, [&] {
      renderer_->begin_frame(Align::bottom);
      renderer_->draw_art("grey.svg", kGreyBox, Affine{}, 1);
      renderer_->end_frame();
      renderer_->begin_frame(Align::bottom);
      second();
      renderer_->end_frame();
    });
  };
  const Raster partly =
      two_frames([&] { renderer_->draw_art("margin.svg", kMarginBox, Affine{}, 1); });
  ASSERT_NE(partly.surface, nullptr) << partly.error;
  expect_near(pixel(partly.surface.get(), 25, 10), {255, 0, 0}, "what the frame drew");
  expect_near(pixel(partly.surface.get(), 400, 400), {0, 0, 0}, "not the frame before");
  const Raster empty = two_frames([] {});
  ASSERT_NE(empty.surface, nullptr) << empty.error;
  expect_near(pixel(empty.surface.get(), 400, 400), {0, 0, 0}, "a frame of nothing");
}

TEST_P(SdlRendererTest, ArtOffTheTargetOrTransparentIsNeitherReadNorDrawn) {
  const LogCapture log;
  const Raster frame = shot([](Renderer& r) {
    r.draw_art("broken.svg", kFlagBox, Affine::place(-100, 512, 0, 1, 1), 1);
    r.draw_art("broken.svg", kFlagBox, Affine::place(384, 1100, 45, 1, 1), 1);
    r.draw_art("empty.svg", kMarginBox, Affine::place(384, 512, 0, 1, 1), 1);
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  expect_near(pixel(frame.surface.get(), 390, 520), {64, 64, 64}, "nothing drawn");
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  // Here the box spans x -10 to 30, so the renderer must go to the file, and fails.
  shot([](Renderer& r) { r.draw_art("broken.svg", kFlagBox, Affine::place(0, 512, 0, 1, 1), 1); });
  EXPECT_EQ(log.lines().size(), 1u) << "read once a part of it is on the target";
}

TEST_P(SdlRendererTest, ArtOfOneColourDrawsAsItsWholeRasterWould) {
  // Held as one texel, the veil must draw every pixel as a veil held texel for texel does: the
  // marked veil differs only about its marked corner.
  const Affine placements[] = {Affine::place(100, 100, 0, 1, 1),
                               Affine::place(300, 200, 0, 2.5, 1.5),
                               Affine::place(384, 600, 30, 3, 3)};
  const auto veiled = [&](const char* art) {
    return shot([&](Renderer& r) {
      for (const Affine& m : placements) r.draw_art(art, kVeilBox, m, 0.8);
    });
  };
  const Raster plain = veiled("veil.svg");
  const Raster marked = veiled("marked_veil.svg");
  ASSERT_NE(plain.surface, nullptr) << plain.error;
  ASSERT_NE(marked.surface, nullptr) << marked.error;
  cairo_surface_t* a = plain.surface.get();
  cairo_surface_t* b = marked.surface.get();
  // The veil's share is 0.45 * 0.8 = 0.36: red is 0.36 * 32 + 0.64 * 64 = 53 rounded, and blue
  // 0.36 * 192 + 0.64 * 64 = 110.
  expect_near(pixel(a, 120, 120), {53, 64, 110}, "the veil over the grey");
  expect_near(pixel(a, 99, 120), {64, 64, 64}, "beside it");
  // Leaves out 8 pixels each way round each white unit's centre. At the largest scale, 3, the unit
  // is at most about 4.3 pixels across, so this covers it and the filter's fade round it.
  const auto near_a_mark = [&](int x, int y) {
    return std::any_of(std::begin(placements), std::end(placements), [&](const Affine& m) {
      const Point mark = m.apply({0.5, 0.5});
      return std::abs(x - mark.x) < 8 && std::abs(y - mark.y) < 8;
    });
  };
  int differing = 0;
  for (int y = 0; y < 1024; ++y) {
    for (int x = 0; x < 768; ++x) {
      if (near_a_mark(x, y)) continue;
      const Rgb p = pixel(a, x, y), q = pixel(b, x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_P(SdlRendererTest, ShotIsWrittenAsPng) {
  const auto file = folder_.path() / "shot.png";
  const std::string error = write_design_shot(
      *renderer_,
      [&] {
        renderer_->begin_frame(Align::top);
        renderer_->draw_art("flag.svg", kFlagBox, Affine::place(100, 900, 0, 2, 2), 1);
        renderer_->end_frame();
      },
      file);
  ASSERT_EQ(error, "");
  // Cairo returns a surface even when the file cannot be read, so its status is asked before its
  // size.
  const CairoSurface png(cairo_image_surface_create_from_png(file.c_str()));
  ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png.get()), 768);
  EXPECT_EQ(cairo_image_surface_get_height(png.get()), 1024);
  expect_near(pixel(png.get(), 100, 900), {255, 0, 0}, "red at the point");
  expect_near(pixel(png.get(), 150, 900), {0, 128, 0}, "half green over black, scaled twice");
  expect_near(pixel(png.get(), 10, 10), {0, 0, 0}, "cleared");
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlRendererTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Software" : "OpenGL"; });

TEST(SdlVideo, WithoutAWindowDrawsOnASurface) {
  TempFolder folder;
  folder.write("flag.svg", kFlagSvg);
  // A driver that does not exist makes SDL's video fail to start, and the override priority wins
  // over the environment. The hint is reset as soon as open() returns, or later tests would get no
  // window either.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no_such_video", SDL_HINT_OVERRIDE);
  const LogCapture log;
  std::string error;
  const auto video = SdlVideo::open(VideoOptions{}, error);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ASSERT_NE(video, nullptr) << error;
  EXPECT_EQ(video->window(), nullptr);
  EXPECT_EQ(video->renderer_name(), "software");
  EXPECT_EQ(log.lines().size(), 1u);
  SdlRenderer renderer(video->renderer(), folder.path());
  const Raster frame = render_design_shot(renderer, [&] {
    renderer.begin_frame(Align::bottom);
    renderer.draw_art("flag.svg", kFlagBox, Affine::place(50, 50, 0, 1, 1), 1);
    renderer.end_frame();
  });
  ASSERT_NE(frame.surface, nullptr) << frame.error;
  expect_near(pixel(frame.surface.get(), 50, 50), {255, 0, 0}, "red at the point");
}

TEST(ArtCache, RasterizesOncePerScale) {
  TempFolder folder;
  folder.write("flag.svg", kFlagSvg);
  VideoOptions options;
  options.hidden = true;
  std::string error;
  const auto video = SdlVideo::open(options, error);
  ASSERT_NE(video, nullptr) << error;
  ArtCache cache(video->renderer(), folder.path());
  // The texture's address stands for its identity: the same pointer from a second get() means no
  // new raster.
  SDL_Texture* once = cache.get("flag.svg", kFlagBox, 1)->texture.get();
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(cache.get("flag.svg", kFlagBox, 1)->texture.get(), once);
  SDL_Texture* twice = cache.get("flag.svg", kFlagBox, 2)->texture.get();
  int width = 0, height = 0;
  SDL_QueryTexture(twice, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, 80);
  EXPECT_EQ(height, 40);
  EXPECT_EQ(cache.size(), 2u);
  // Drops the texture of the other scale, so once may dangle from here on. The last check shows
  // that the entry for 2 was kept, not made anew.
  cache.keep_only(2);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.get("flag.svg", kFlagBox, 2)->texture.get(), twice);
}

}  // namespace
}  // namespace selvora::sdl
