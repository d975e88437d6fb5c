/*
 * Keeps a wish list of art likely to be drawn soon and has worker threads rasterize it. Each turn
 * renews the wish when play has moved far enough, then passes finished rasters to the renderer's
 * cache. A piece under way is tracked twice, as a job in the workers' queue and as a Making here,
 * joined by id, so whatever removes a queued job must remove its Making too. Before a frame draws,
 * finish settles the pieces that frame needs.
 */
#include "platform/sdl/art_ahead.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/sdl/sdl_renderer.hpp"
#include "runtime/stage.hpp"

namespace selvora::sdl {

namespace {

bool ready(const std::future<PreparedArt>& raster) {
  return raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The texture bytes a piece may take at `scale`, before it is rasterized: all of its box.
std::size_t bytes_at(const ArtPiece& piece, double scale) {
  // Each side is rounded up to whole texels of 4 bytes: a box of 100.5 by 40 at scale 2 counts 201
  // * 80 * 4 = 64320 bytes.
  return static_cast<std::size_t>(std::ceil(piece.box.w * scale)) *
         static_cast<std::size_t>(std::ceil(piece.box.h * scale)) * 4;
}

std::size_t raster_bytes(const PreparedArt& prepared) {
  return static_cast<std::size_t>(prepared.visible.w) *
         static_cast<std::size_t>(prepared.visible.h) * 4;
}

bool among(const ArtPieces& pieces, const std::string& path) {
  return std::any_of(pieces.begin(), pieces.end(),
                     [&path](const ArtPiece& p) { return p.path == path; });
}

}  // namespace

ArtAhead::ArtAhead(SdlRenderer& renderer, std::filesystem::path art_root)
    : renderer_(renderer), art_root_(std::move(art_root)) {}

ArtAhead::~ArtAhead() = default;

void ArtAhead::rasterize(const ArtPiece& piece, double scale) {
  const std::uint64_t id = ++asked_count_;
  // The job captures copies, so it does not depend on the piece or on this object's fields while
  // it runs on a worker.
  making_.push_back({id, piece, scale,
                     workers_.rasterize(id, piece.path,
                                        [root = art_root_, piece, scale] {
                                          return prepare_art(root, piece.path, piece.box, scale);
                                        }),
                     true});
}

void ArtAhead::reorder_asked() {
  const auto rank = [this](const std::string& path) {
    const auto same = [&path](const ArtPiece& p) { return p.path == path; };
    // A path's rank is its index in wanted_; one that is not there ranks as wanted_.size(), which
    // marks its job for removal.
    return std::find_if(wanted_.begin(), wanted_.end(), same) - wanted_.begin();
  };
  std::vector<std::uint64_t> dropped;
  workers_.edit_queue([&](std::deque<RasterPool::Job>& queue) {
    const auto unwanted = [&](const RasterPool::Job& j) {
      return rank(j.path) == std::ssize(wanted_);
    };
    for (const RasterPool::Job& j : queue)
      if (unwanted(j)) dropped.push_back(j.id);
    std::erase_if(queue, unwanted);
    std::stable_sort(queue.begin(), queue.end(),
                     [&](const RasterPool::Job& a, const RasterPool::Job& b) {
                       return rank(a.path) < rank(b.path);
                     });
  });
  // A job taken off the queue will never deliver its raster, so nothing may be left here waiting
  // for it.
  std::erase_if(making_, [&dropped](const Making& m) {
    return std::find(dropped.begin(), dropped.end(), m.id) != dropped.end();
  });
}

void ArtAhead::turn(const Clip& main, const std::vector<std::string>& places) {
  const std::uint64_t tick = main.stage().current_tick();
  const std::string scene = main.current_scene();
  // Half of 25 frames is 12 in whole numbers: a wish made at tick 100 is renewed at tick 112 if
  // nothing else changes first.
  if (scene != scene_ || places != places_ || renderer_.scale() != scale_of_wish_ ||
      tick >= tick_ + kFramesAhead / 2) {
    scene_ = scene;
    places_ = places;
    tick_ = tick;
    want(art_wanted_ahead(main, places, kFramesAhead));
  }
  adopt_done();
}

void ArtAhead::want(const ArtPieces& pieces) {
  const double scale = renderer_.scale();
  ArtCache& cache = renderer_.cache();
  // In order, as long as what is not drawn yet fits in the budget; the rest is made when drawn.
  ArtPieces wanted;
  std::size_t bytes = 0;
  for (const ArtPiece& piece : pieces) {
    if (scale <= 0) break;
    if (cache.failed(piece.path)) continue;
    const ArtCache::Art* held = cache.find(piece.path, scale);
    if (held && !held->ahead) continue;  // drawn already: nothing to hold ahead
    bytes += bytes_at(piece, scale);
    // Stops at the first piece that does not fit instead of trying smaller ones later in the list,
    // which keeps the order of need. At 16,000,000 bytes each, two pieces fit in 33,554,432 and a
    // third ends the wish.
    if (bytes > kBytesAhead) break;
    wanted.push_back(piece);
  }
  // Must run before scale_of_wish_ is overwritten, because the cache finds these entries by path
  // and by the scale they were made at.
  for (const ArtPiece& piece : wanted_)
    if (!among(wanted, piece.path)) cache.release_ahead(piece.path, scale_of_wish_);
  wanted_ = wanted;
  scale_of_wish_ = scale;
  // A raster begun for an earlier wish counts for this one if its path and scale still match, and
  // so is not asked for again.
  for (Making& making : making_)
    making.wanted = making.scale == scale && among(wanted, making.piece.path);
  for (const ArtPiece& piece : wanted) {
    if (cache.find(piece.path, scale)) continue;
    const auto same = [&piece](const Making& m) { return m.wanted && m.piece.path == piece.path; };
    if (std::any_of(making_.begin(), making_.end(), same)) continue;
    rasterize(piece, scale);
  }
  // Comes last because it ranks by the new wanted_ and must also sort the jobs just queued.
  reorder_asked();
}

std::size_t ArtAhead::hand_over(Making& making) {
  // Blocks until the raster is done. adopt_done therefore checks ready first, while finish relies
  // on the wait.
  PreparedArt prepared = making.raster.get();
  if (!making.wanted || making.scale != renderer_.scale()) return 0;
  renderer_.adopt(making.piece.path, making.piece.box, making.scale, prepared, true);
  return raster_bytes(prepared);
}

void ArtAhead::adopt_done() {
  std::size_t bytes = 0;
  // The limit is tested before each piece, not after, so one larger than 4 MiB still gets through.
  // With three ready pieces of 3 MiB, two go over in this turn and the third waits for the next.
  for (auto it = making_.begin(); it != making_.end() && bytes < kUploadBytesPerTurn;) {
    if (!ready(it->raster)) {
      ++it;
      continue;
    }
    bytes += hand_over(*it);
    it = making_.erase(it);
  }
}

void ArtAhead::finish(std::span<const ArtCache::Wanted> wanted) {
  const auto drawn = [wanted](const std::string& path) {
    return std::any_of(wanted.begin(), wanted.end(),
                       [&path](const ArtCache::Wanted& w) { return w.path == path; });
  };
  // Those the workers have not begun are left to the frame, which makes them side by side.
  std::vector<std::uint64_t> left;
  // Queued jobs are withdrawn before the loop below, which would otherwise wait for work no thread
  // has started.
  workers_.edit_queue([&](std::deque<RasterPool::Job>& queue) {
    for (const RasterPool::Job& j : queue)
      if (drawn(j.path)) left.push_back(j.id);
    std::erase_if(queue, [&](const RasterPool::Job& j) { return drawn(j.path); });
  });
  std::erase_if(making_, [&left](const Making& m) {
    return std::find(left.begin(), left.end(), m.id) != left.end();
  });
  for (auto it = making_.begin(); it != making_.end();) {
    if (!drawn(it->piece.path)) {
      ++it;
      continue;
    }
    // Without this, hand_over would throw away a raster that the last wish had given up, though
    // the frame is about to draw it. One made at another scale is still dropped.
    it->wanted = true;  // by the frame, now
    hand_over(*it);
    it = making_.erase(it);
  }
}

}  // namespace selvora::sdl
