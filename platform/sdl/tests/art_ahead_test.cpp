/*
 * Checks how art rasterized before it is drawn reaches the renderer's cache, and when it stops
 * being held ahead. The fixture joins a hidden window, a renderer and an ArtAhead over one
 * temporary folder. The tests ask for pieces with want, let the rasters finish through settle or
 * through a frame that draws them, and then look into the cache. The count from rasters_asked
 * shows whether a piece was made twice.
 */
#include "platform/sdl/art_ahead.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "temp_folder.hpp"

namespace selvora::sdl {
namespace {

using selvora::sdl::testing::TempFolder;

constexpr const char* kDotSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <circle cx="5" cy="5" r="5" fill="#ff0000"/></svg>)";
constexpr Rect kDotBox{0, 0, 10, 10};

ArtPiece dot(const std::string& name) {
  return {name, kDotBox};
}

struct ArtAheadTest : ::testing::Test {
  void SetUp() override {
    for (const char* name : {"a.svg", "b.svg", "c.svg"}) folder.write(name, kDotSvg);
    VideoOptions options;
    options.hidden = true;
    std::string error;
    video = SdlVideo::open(options, error);
    ASSERT_NE(video, nullptr) << error;
    renderer = std::make_unique<SdlRenderer>(video->renderer(), folder.path());
    ahead = std::make_unique<ArtAhead>(*renderer, folder.path());
    // Tells the renderer where to find rasters under way, so that a frame can wait for one instead
    // of making its own.
    renderer->set_under_way(ahead.get());
    draw({});  // the first frame sets the scale art is made at
  }
  // One frame drawing `names`.
  void draw(std::initializer_list<const char*> names) {
    renderer->begin_frame(Align::top);
    for (const char* name : names)
      renderer->draw_art(name, kDotBox, Affine::place(50, 50, 0, 1, 1), 1);
    renderer->end_frame();
  }
  // Waits for every raster under way and hands the wanted ones over.
  void settle() {
    while (ahead->under_way() > 0) ahead->adopt_done();
  }
  // Looks at the renderer's present scale, so it finds nothing before a piece is handed over, and
  // nothing made for another scale.
  const ArtCache::Art* held(const std::string& name) {
    return renderer->cache().find(name, renderer->scale());
  }

  // Members are destroyed from the last to the first: ahead goes before the renderer it refers to,
  // and the renderer before its video.
  TempFolder folder;
  std::unique_ptr<SdlVideo> video;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<ArtAhead> ahead;
};

TEST_F(ArtAheadTest, RasterizesWhatIsWantedOnceAndKeepsItUntilDrawn) {
  ahead->want({dot("a.svg"), dot("b.svg")});
  settle();
  ASSERT_NE(held("a.svg"), nullptr);
  ASSERT_NE(held("b.svg"), nullptr);
  EXPECT_TRUE(held("a.svg")->ahead);
  ahead->want({dot("b.svg"), dot("a.svg")});
  settle();
  EXPECT_EQ(ahead->rasters_asked(), 2u) << "held already: not made again";
  // Kept to compare after the draw: the same texture means that the frame made no second one.
  SDL_Texture* made = held("a.svg")->texture.get();
  draw({"a.svg"});
  EXPECT_EQ(held("a.svg")->texture.get(), made) << "drawn from the raster made ahead";
  EXPECT_FALSE(held("a.svg")->ahead);
  ahead->want({dot("a.svg"), dot("b.svg")});
  EXPECT_EQ(ahead->rasters_asked(), 2u) << "drawn already: nothing to hold ahead";
}

TEST_F(ArtAheadTest, ArtNoLongerWantedIsNoLongerHeldAhead) {
  ahead->want({dot("a.svg"), dot("b.svg")});
  settle();
  ahead->want({dot("b.svg")});
  ASSERT_NE(held("a.svg"), nullptr) << "it ages as art drawn now";
  EXPECT_FALSE(held("a.svg")->ahead);
  EXPECT_TRUE(held("b.svg")->ahead);
  // Under way when it is no longer wanted: dropped when done, never handed over.
  ahead->want({dot("c.svg")});
  // Replaces the wish for c before settle has adopted anything, so its raster counts as asked for
  // but never enters the cache.
  ahead->want({dot("b.svg")});
  settle();
  EXPECT_EQ(held("c.svg"), nullptr);
  EXPECT_EQ(ahead->rasters_asked(), 3u);
}

TEST_F(ArtAheadTest, AFrameWaitsForArtUnderWayRatherThanMakingItAgain) {
  ahead->want({dot("a.svg"), dot("b.svg"), dot("c.svg")});
  draw({"c.svg", "a.svg"});
  // No settle comes before this: the frame itself had to wait for c and a and take them over.
  EXPECT_EQ(ahead->under_way(), 1u) << "only b, which the frame did not draw";
  EXPECT_FALSE(held("a.svg")->ahead);
  EXPECT_FALSE(held("c.svg")->ahead);
  settle();
  EXPECT_EQ(ahead->rasters_asked(), 3u);
  EXPECT_EQ(renderer->cache().size(), 3u);
}

TEST_F(ArtAheadTest, HoldsAheadNoMoreThanItsBytes) {
  // A piece whose box alone takes more than them: neither it nor what comes after is made.
  const double side = std::sqrt(double(ArtAhead::kBytesAhead) / 4) + 1;
  // The side is worked out at four bytes a pixel and one pixel a unit. Were the limit 400 bytes,
  // it would be the root of 100 plus 1, so 11, and 11 x 11 x 4 = 484 bytes is too many. The small
  // c would fit after a, but the list is served in order and stops at b.
  ahead->want({dot("a.svg"), {"b.svg", {0, 0, side, side}}, dot("c.svg")});
  settle();
  EXPECT_NE(held("a.svg"), nullptr);
  EXPECT_EQ(held("b.svg"), nullptr);
  EXPECT_EQ(held("c.svg"), nullptr);
  EXPECT_EQ(ahead->rasters_asked(), 1u);
}

}  // namespace
}  // namespace selvora::sdl
