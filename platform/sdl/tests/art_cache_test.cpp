#include "platform/sdl/art_cache.hpp"

#include <gtest/gtest.h>

#include "platform/sdl/sdl_video.hpp"
#include "temp_folder.hpp"

namespace selvora::sdl {
namespace {

using testing::TempFolder;

constexpr const char* kDotSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <circle cx="5" cy="5" r="5" fill="#ff0000"/></svg>)";
constexpr Rect kDotBox{0, 0, 10, 10};

TEST(ArtCache, ForgetsArtNotDrawnForAWhileAndMakesItAgainWhenDrawn) {
  TempFolder folder;
  folder.write("left.svg", kDotSvg);
  folder.write("right.svg", kDotSvg);
  VideoOptions options;
  options.hidden = true;
  std::string error;
  const auto video = SdlVideo::open(options, error);
  ASSERT_NE(video, nullptr) << error;
  constexpr int kForgetAfter = 16;
  ArtCache cache(video->renderer(), folder.path(), kForgetAfter);
  cache.start_frame();
  ASSERT_NE(cache.get("left.svg", kDotBox, 1).texture, nullptr);
  for (int frame = 0; frame < kForgetAfter; ++frame) {
    cache.start_frame();
    ASSERT_NE(cache.get("right.svg", kDotBox, 1).texture, nullptr);
  }
  EXPECT_EQ(cache.size(), 2u);  // not yet: left was drawn within the last frames
  for (int frame = 0; frame < kForgetAfter; ++frame) {
    cache.start_frame();
    cache.get("right.svg", kDotBox, 1);
  }
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_NE(cache.get("left.svg", kDotBox, 1).texture, nullptr);
  EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace selvora::sdl
