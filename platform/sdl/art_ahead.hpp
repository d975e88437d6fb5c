#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/art_cache.hpp"
#include "platform/sdl/art_to_come.hpp"
#include "platform/sdl/raster_pool.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "runtime/clip.hpp"

namespace selvora::sdl {

/// Art rasterized ahead, off the frame's path, on threads of its own, and handed to the
/// renderer's cache a little at a time, held there until first drawn: the art of the scene on
/// show over its next frames and of the places play may move to next (see art_wanted_ahead).
/// What is no longer wanted is no longer held whatever the budget, so that only the next scenes'
/// art is held ahead, and never more of it than kBytesAhead.
class ArtAhead final : public ArtUnderWay {
 public:
  /// The frames ahead whose art is wanted: a second at the book's usual rate.
  static constexpr int kFramesAhead = 25;
  /// The raster bytes handed to the cache in one turn of the loop (one piece at least): each
  /// becomes a texture on the renderer's thread, which takes a while for a large one.
  static constexpr std::size_t kUploadBytesPerTurn = 4u << 20;
  /// What is held ahead and not drawn yet stays within this many of the cache's budgets.
  static constexpr std::size_t kBytesAhead = std::size_t{32} << 20;
  /// The threads that rasterize, in the order asked: few, so that the renderer's thread keeps
  /// its share of the machine, and lasting, so that each keeps its fonts loaded.
  static constexpr int kWorkers = 2;

  /// Art paths are relative to `art_root` (content/art); `renderer` must outlive this.
  ArtAhead(SdlRenderer& renderer, std::filesystem::path art_root);
  ~ArtAhead();
  ArtAhead(const ArtAhead&) = delete;
  ArtAhead& operator=(const ArtAhead&) = delete;

  /// One turn of the loop: when play has moved on (a new scene, other places that may follow,
  /// or half the frames ahead played), asks again for the art wanted ahead of `main` and
  /// `places`; then hands the cache what is ready.
  void turn(const Clip& main, const std::vector<std::string>& places);
  /// Wants `pieces`, in order, held ahead at the renderer's scale, as far as the cache's budget
  /// goes: begins rasterizing those neither held nor under way, first things first; what an
  /// earlier wish held and this one does not ages as art drawn now (a raster not begun is never
  /// made, one under way is dropped when done).
  void want(const ArtPieces& pieces);
  /// Hands the cache the rasters done so far, kUploadBytesPerTurn of them at most.
  void adopt_done();
  /// Waits for those of `wanted` being rasterized and hands them to the cache: a frame about to
  /// draw them waits for them rather than rasterizing them again. Those not begun are left to the
  /// frame, which makes what it lacks side by side.
  void finish(std::span<const ArtCache::Wanted> wanted) override;

  /// The pieces asked of the rasterizing threads so far.
  std::uint64_t rasters_asked() const { return asked_count_; }
  /// The rasters under way, wanted or not.
  std::size_t under_way() const { return making_.size(); }

 private:
  struct Making {
    std::uint64_t id;
    ArtPiece piece;
    double scale;
    std::future<PreparedArt> raster;
    bool wanted;
  };
  // Asks the workers for `piece` at `scale`, after what they were asked before.
  void rasterize(const ArtPiece& piece, double scale);
  // Puts what the workers have not begun in the order of the wish, and drops what it no longer
  // holds, unmade.
  void reorder_asked();
  // Takes the raster of `making` and, if still wanted, gives it to the cache: its bytes, or 0.
  std::size_t hand_over(Making& making);

  SdlRenderer& renderer_;
  std::filesystem::path art_root_;
  std::vector<Making> making_;
  ArtPieces wanted_;  // the last wish, as far as the budget went
  double scale_of_wish_ = 0;
  std::uint64_t asked_count_ = 0;
  // Where the last wish was made.
  std::string scene_;
  std::vector<std::string> places_;
  std::uint64_t tick_ = 0;
  RasterPool workers_{kWorkers};  // what they are asked, in order
};

}  // namespace selvora::sdl
