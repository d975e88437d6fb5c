/*
 * Checks which art the cache keeps, which it gives up and in what form it holds a piece. Most
 * tests draw small equal dots and take the bytes of one dot as the unit for the budget, then count
 * the pieces left after some frames. start_frame marks the passing of time, get draws or makes a
 * piece, prepare readies a frame's art together, and adopt takes in a raster made elsewhere. The
 * real SDL renderer of a hidden window makes the textures.
 */
#include "platform/sdl/art_cache.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "log_capture.hpp"
#include "platform/sdl/sdl_video.hpp"
#include "temp_folder.hpp"

namespace selvora::sdl {
namespace {

using testing::LogCapture;
using testing::TempFolder;

constexpr const char* kDotSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <circle cx="5" cy="5" r="5" fill="#ff0000"/></svg>)";
constexpr Rect kDotBox{0, 0, 10, 10};

// Uses EXPECT because ASSERT needs a function that returns void; callers therefore check the
// result for null themselves.
std::unique_ptr<SdlVideo> hidden_video() {
  VideoOptions options;
  options.hidden = true;
  std::string error;
  auto video = SdlVideo::open(options, error);
  EXPECT_NE(video, nullptr) << error;
  return video;
}

// Tells art with a texture from the two other outcomes of get: null for a piece that could not be
// made, and art without a texture for a wholly transparent one.
bool drawable(const ArtCache::Art* art) {
  return art && art->texture;
}

TEST(ArtCache, ForgetsArtNotDrawnForAWhileAndMakesItAgainWhenDrawn) {
  TempFolder folder;
  folder.write("left.svg", kDotSvg);
  folder.write("right.svg", kDotSvg);
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  constexpr int kForgetAfter = 16;
  ArtCache cache(video->renderer(), folder.path(), kForgetAfter);
  cache.start_frame();
  ASSERT_TRUE(drawable(cache.get("left.svg", kDotBox, 1)));
  // left.svg is drawn in frame 1 and this loop runs frames 2 to 17, so at its end left is 16
  // frames old, just within the limit.
  for (int frame = 0; frame < kForgetAfter; ++frame) {
    cache.start_frame();
    ASSERT_TRUE(drawable(cache.get("right.svg", kDotBox, 1)));
  }
  EXPECT_EQ(cache.size(), 2u);  // not yet: left was drawn within the last frames
  // Sixteen frames more make left 32 frames old, well past the limit, while right is drawn in each
  // of them.
  for (int frame = 0; frame < kForgetAfter; ++frame) {
    cache.start_frame();
    cache.get("right.svg", kDotBox, 1);
  }
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_TRUE(drawable(cache.get("left.svg", kDotBox, 1)));
  EXPECT_EQ(cache.size(), 2u);
}

TEST(ArtCache, BeyondItsBudgetForgetsWhatWasDrawnLongestAgoButNotWhatIsOnShow) {
  TempFolder folder;
  for (const char* name : {"a.svg", "b.svg", "c.svg", "d.svg", "e.svg"}) {
    folder.write(name, kDotSvg);
  }
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  constexpr int kRecent = 4;
  // The limit of 1000 frames keeps age out of this test, so that only the budget can push art out.
  ArtCache cache(video->renderer(), folder.path(), 1000, kRecent);
  cache.start_frame();
  ASSERT_TRUE(drawable(cache.get("a.svg", kDotBox, 1)));
  // The five files are the same, so the bytes of one dot measure them all.
  const std::size_t dot = cache.held_bytes();
  ASSERT_GT(dot, 0u);
  cache.set_budget(2 * dot);
  // With <= this makes five frames: a was drawn in frame 1 and b up to frame 6, so a is five
  // frames old and no longer among the four recent ones.
  for (int frame = 0; frame <= kRecent; ++frame) {
    cache.start_frame();
    cache.get("b.svg", kDotBox, 1);
  }
  // Three dots would be held against a budget of two.
  cache.get("c.svg", kDotBox, 1);  // over the budget: a, not drawn lately, goes
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.held_bytes(), 2 * dot);
  cache.start_frame();
  // Four dots take twice the budget, but giving one up would mean making it again within the same
  // frame.
  for (const char* name : {"b.svg", "c.svg", "d.svg", "e.svg"}) cache.get(name, kDotBox, 1);
  EXPECT_EQ(cache.size(), 4u) << "all of it drawn in this frame: kept beyond the budget";
}

TEST(ArtCache, TheSceneLeftBehindMakesRoomForTheOneArrivingButNotForItsOwnArt) {
  TempFolder folder;
  for (const char* name : {"left.svg", "kept.svg", "new.svg", "next.svg"}) {
    folder.write(name, kDotSvg);
  }
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  // With 0 recent frames, art drawn in the frame before may already go.
  ArtCache cache(video->renderer(), folder.path(), 1000, 0);  // only the frame's own art is kept
  cache.start_frame();
  const ArtCache::Wanted leaving[] = {{"left.svg", kDotBox}};
  cache.prepare(leaving, 1);
  ASSERT_TRUE(drawable(cache.get("left.svg", kDotBox, 1)));
  const std::size_t dot = cache.held_bytes();
  cache.set_budget(2 * dot);
  // The next frame, the first of another scene: what the last frame drew goes for it.
  cache.start_frame();
  const ArtCache::Wanted arriving[] = {{"kept.svg", kDotBox}, {"new.svg", kDotBox}};
  // left.svg and the two arriving dots would make three against a budget of two, so left has to go
  // although it was drawn just one frame ago.
  cache.prepare(arriving, 1);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.held_bytes(), 2 * dot);
  // The address is kept to show later that kept.svg stayed and was not made anew.
  const SDL_Texture* kept = cache.get("kept.svg", kDotBox, 1)->texture.get();
  cache.get("new.svg", kDotBox, 1);
  // A frame that keeps one of them and wants another: the one it keeps stays as it was.
  cache.start_frame();
  const ArtCache::Wanted then[] = {{"next.svg", kDotBox}, {"kept.svg", kDotBox}};
  // next.svg is listed first, yet kept.svg further down the list must not be given up for it.
  cache.prepare(then, 1);
  // One piece is left because prepare has only made room here; next.svg itself is made by the get
  // below.
  EXPECT_EQ(cache.size(), 1u) << "new.svg went before next.svg was made";
  EXPECT_EQ(cache.get("kept.svg", kDotBox, 1)->texture.get(), kept) << "not made again";
  EXPECT_TRUE(drawable(cache.get("next.svg", kDotBox, 1)));
  EXPECT_EQ(cache.held_bytes(), 2 * dot);
}

TEST(ArtCache, ArtHeldAheadStandsBesideTheBudget) {
  TempFolder folder;
  for (const char* name : {"ahead1.svg", "ahead2.svg", "a.svg", "b.svg", "c.svg"}) {
    folder.write(name, kDotSvg);
  }
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  ArtCache cache(video->renderer(), folder.path(), 1000, 0);
  cache.start_frame();
  ASSERT_TRUE(drawable(cache.get("a.svg", kDotBox, 1)));
  const std::size_t dot = cache.held_bytes();
  cache.set_budget(2 * dot);
  for (const char* path : {"ahead1.svg", "ahead2.svg"}) {
    PreparedArt prepared = prepare_art(folder.path(), path, kDotBox, 1);
    // The last argument marks the piece as held ahead of being drawn.
    cache.adopt(path, kDotBox, 1, prepared, true);
  }
  // a.svg and the two pieces ahead take three dots against a budget of two, and a stays all the
  // same.
  EXPECT_EQ(cache.size(), 3u) << "taking art ahead makes no room";
  cache.start_frame();
  cache.get("b.svg", kDotBox, 1);
  // Only a and b count against the budget, and they fill it exactly.
  EXPECT_EQ(cache.size(), 4u) << "the art drawn is within its budget";
  cache.start_frame();
  cache.get("c.svg", kDotBox, 1);
  // a, b and c would be three drawn dots, so the oldest goes; b, c and the two ahead remain.
  EXPECT_EQ(cache.size(), 4u) << "beyond it, a goes, and only a";
  EXPECT_EQ(cache.held_bytes(), 4 * dot);
  cache.start_frame();
  // Each of these is found in the cache, so nothing has to be made, and b stays as the fourth
  // piece though this frame does not draw it.
  for (const char* path : {"ahead1.svg", "ahead2.svg", "c.svg"}) {
    const SDL_Texture* held = cache.get(path, kDotBox, 1)->texture.get();
    EXPECT_NE(held, nullptr) << path;
  }
  EXPECT_EQ(cache.size(), 4u) << "the art ahead was still held when drawn";
}

TEST(ArtCache, HoldsOnlyWhatIsNotTransparentAndKnowsWhatIsOpaque) {
  TempFolder folder;
  // A red square at (20, 5), 10 units across, in a box 40 units across.
  folder.write("square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
    <rect x="20" y="5" width="10" height="10" fill="#ff0000"/></svg>)");
  folder.write("wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
    <rect width="40" height="40" fill="#ff0000"/><rect width="20" height="40" fill="#00ff00"/>
    </svg>)");
  folder.write("empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"/>)");
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  ArtCache cache(video->renderer(), folder.path());
  const Rect box{-20, -20, 40, 40};

  ArtCache::Art* square = cache.get("square.svg", box, 2);
  ASSERT_TRUE(drawable(square));
  // The square's 20 x 20 texels and one transparent texel around them, half a unit each.
  EXPECT_EQ(square->width, 22);
  EXPECT_EQ(square->height, 22);
  // In the box's units the square starts at x = -20 + 20 = 0 and y = -20 + 5 = -15, and the
  // transparent texel moves both back by 0.5. The 22 texels at two a unit make the span 11 wide.
  EXPECT_DOUBLE_EQ(square->span.x, -0.5);
  EXPECT_DOUBLE_EQ(square->span.y, -15.5);
  EXPECT_DOUBLE_EQ(square->span.w, 11);
  EXPECT_DOUBLE_EQ(square->span.h, 11);
  // The square itself is opaque, but the transparent edge around it belongs to the texture.
  EXPECT_FALSE(square->opaque);

  ArtCache::Art* wall = cache.get("wall.svg", box, 2);
  ASSERT_TRUE(drawable(wall));
  // 40 units at two texels a unit; the wall reaches the box's edges, so there is nothing to trim,
  // and its two colours keep it from being held as one texel.
  EXPECT_EQ(wall->width, 80);
  EXPECT_DOUBLE_EQ(wall->span.x, -20);
  EXPECT_DOUBLE_EQ(wall->span.w, 40);
  EXPECT_TRUE(wall->opaque);

  ArtCache::Art* empty = cache.get("empty.svg", box, 2);
  ASSERT_NE(empty, nullptr) << "transparent art is no failure";
  EXPECT_EQ(empty->texture, nullptr) << "and needs no texture";
}

TEST(ArtCache, HoldsArtOfOneColourAllOverAsOneTexelOverItsBox) {
  TempFolder folder;
  folder.write("veil.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
    <rect width="40" height="40" fill="#1d2b3a" fill-opacity="0.45"/></svg>)");
  folder.write("wall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
    <rect width="40" height="40" fill="#ff0000"/></svg>)");
  folder.write("marked.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
    <rect width="40" height="40" fill="#ff0000"/><rect x="39" y="39" width="1" height="1"
    fill="#ff0001"/></svg>)");
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  ArtCache cache(video->renderer(), folder.path());
  const Rect box{-20, -20, 40, 40};
  // The veil has one colour but lets light through, the wall has one colour and is opaque, and the
  // marked wall differs by one step of blue in a single corner, which is enough to keep its 80 x
  // 80 texels.
  const struct {
    const char* path;
    int texels;
    bool opaque;
  } cases[] = {{"veil.svg", 1, false}, {"wall.svg", 1, true}, {"marked.svg", 80, true}};
  for (const auto& c : cases) {
    // The cache keeps the earlier cases, so a piece's own bytes are the difference.
    const std::size_t before = cache.held_bytes();
    ArtCache::Art* art = cache.get(c.path, box, 2);
    ASSERT_TRUE(drawable(art)) << c.path;
    EXPECT_EQ(art->width, c.texels) << c.path;
    EXPECT_EQ(art->height, c.texels) << c.path;
    // Four bytes a texel: 4 bytes for a piece of one texel, 25,600 for 80 x 80.
    EXPECT_EQ(cache.held_bytes() - before, std::size_t(4) * c.texels * c.texels) << c.path;
    EXPECT_EQ(art->opaque, c.opaque) << c.path;
    // Even a single texel has to span the whole box, as it is stretched over it when drawn.
    EXPECT_DOUBLE_EQ(art->span.x, box.x) << c.path;
    EXPECT_DOUBLE_EQ(art->span.y, box.y) << c.path;
    EXPECT_DOUBLE_EQ(art->span.w, box.w) << c.path;
    EXPECT_DOUBLE_EQ(art->span.h, box.h) << c.path;
  }
}

TEST(ArtCache, GivesARasterBackOnceItsTextureIsMade) {
  TempFolder folder;
  folder.write("dot.svg", kDotSvg);
  folder.write("empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)");
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  ArtCache cache(video->renderer(), folder.path());
  for (const char* path : {"dot.svg", "empty.svg"}) {
    PreparedArt prepared = prepare_art(folder.path(), path, kDotBox, 1);
    // The transparent SVG has a raster as well, though no texture will come of it, so both ways
    // through adopt are checked.
    ASSERT_NE(prepared.raster.surface, nullptr) << path;
    cache.adopt(path, kDotBox, 1, prepared);
    EXPECT_EQ(prepared.raster.surface, nullptr) << path << ": its raster given back";
    ASSERT_NE(cache.get(path, kDotBox, 1), nullptr) << path;
  }
  EXPECT_TRUE(drawable(cache.get("dot.svg", kDotBox, 1)));
  // The transparent piece counts as held too; otherwise it would be rasterized again whenever it
  // was drawn.
  EXPECT_EQ(cache.size(), 2u) << "nothing made again";
}

TEST(ArtCache, PreparesAFramesMissingArtTogetherAsEachWouldBeMadeAlone) {
  TempFolder folder;
  folder.write("a.svg", kDotSvg);
  folder.write("b.svg", kDotSvg);
  folder.write("c.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
    <rect x="20" y="5" width="10" height="10" fill="#ff0000"/></svg>)");
  // Cut off in the middle of a tag, so it cannot be parsed.
  folder.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  const Rect box{-20, -20, 40, 40};
  ArtCache alone(video->renderer(), folder.path());
  ArtCache together(video->renderer(), folder.path());
  // a.svg is listed twice to show that a repeated piece is made once.
  const ArtCache::Wanted wanted[] = {{"a.svg", kDotBox},
                                     {"b.svg", kDotBox},
                                     {"a.svg", kDotBox},
                                     {"c.svg", box},
                                     {"broken.svg", box}};
  LogCapture log;
  together.prepare(wanted, 2);
  EXPECT_EQ(together.size(), 3u) << "each piece once, the broken one not at all";
  EXPECT_EQ(log.lines().size(), 1u) << "the broken piece said once";
  // The failure has to be remembered, or a broken file would be read and logged again with each
  // frame.
  together.prepare(wanted, 2);
  EXPECT_EQ(log.lines().size(), 1u) << "and not tried again";
  for (const auto& w : wanted) {
    // alone makes each piece by itself when asked and serves as the measure for what together has
    // prepared.
    const ArtCache::Art* made = alone.get(w.path, w.box, 2);
    const ArtCache::Art* prepared = together.get(w.path, w.box, 2);
    ASSERT_EQ(drawable(made), drawable(prepared)) << w.path;
    // broken.svg gives null from both caches, which the line above has already compared.
    if (!made) continue;
    EXPECT_EQ(prepared->width, made->width) << w.path;
    EXPECT_EQ(prepared->height, made->height) << w.path;
    EXPECT_DOUBLE_EQ(prepared->span.x, made->span.x) << w.path;
    EXPECT_DOUBLE_EQ(prepared->span.y, made->span.y) << w.path;
    EXPECT_EQ(prepared->opaque, made->opaque) << w.path;
  }
  EXPECT_EQ(together.size(), 3u) << "drawing it rasterized nothing more";
}

TEST(ArtCache, OnALowMemoryNoticeKeepsOnlyWhatTheLastFrameDrew) {
  TempFolder folder;
  folder.write("left.svg", kDotSvg);
  folder.write("right.svg", kDotSvg);
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  ArtCache cache(video->renderer(), folder.path());
  cache.start_frame();
  cache.get("left.svg", kDotBox, 1);
  cache.start_frame();
  cache.get("right.svg", kDotBox, 1);
  // left was drawn one frame earlier than right, so it is not on show and goes at once, however
  // young it is.
  cache.keep_only_on_show();
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_TRUE(drawable(cache.get("right.svg", kDotBox, 1)));
  EXPECT_EQ(cache.size(), 1u) << "what is on show stays";
}

TEST(ArtCache, ArtTakenAheadIsKeptUntilItIsDrawnAndThenAgesAsAnyOther) {
  TempFolder folder;
  folder.write("ahead.svg", kDotSvg);
  folder.write("shown.svg", kDotSvg);
  const auto video = hidden_video();
  ASSERT_NE(video, nullptr);
  constexpr int kForgetAfter = 16;
  ArtCache cache(video->renderer(), folder.path(), kForgetAfter, 1);
  // A dot takes more than one byte, so the budget alone would push out whatever it is allowed to.
  cache.set_budget(1);  // every new piece is beyond it
  PreparedArt prepared = prepare_art(folder.path(), "ahead.svg", kDotBox, 1);
  cache.adopt("ahead.svg", kDotBox, 1, prepared, true);
  // 64 frames pass, four times the limit, without ahead.svg being drawn.
  for (int frame = 0; frame < 4 * kForgetAfter; ++frame) {
    cache.start_frame();
    cache.get("shown.svg", kDotBox, 1);
  }
  EXPECT_EQ(cache.size(), 2u) << "not forgotten, over the budget or for its age";
  cache.start_frame();
  // This one drawing ends the protection; from here on the piece's age counts.
  EXPECT_TRUE(drawable(cache.get("ahead.svg", kDotBox, 1)));
  // Another 64 frames without it, and now it goes, leaving shown.svg alone.
  for (int frame = 0; frame < 4 * kForgetAfter; ++frame) {
    cache.start_frame();
    cache.get("shown.svg", kDotBox, 1);
  }
  EXPECT_EQ(cache.size(), 1u) << "once drawn, forgotten as any other";
}

}  // namespace
}  // namespace selvora::sdl
