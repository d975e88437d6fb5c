/*
 * Checks that a RasterPool runs its jobs on a fixed few threads of its own and that waiting jobs
 * can be edited. Jobs go in through rasterize(), each giving a future, and the tests wait on those
 * futures before they look at what the jobs recorded.
 */
#include "platform/sdl/raster_pool.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace selvora::sdl {
namespace {

TEST(RasterPool, ManyPiecesAreMadeOnItsFewLastingThreads) {
  std::mutex mutex;
  std::set<std::thread::id> threads;
  RasterPool pool(3);
  for (int round = 0; round < 2; ++round) {
    std::vector<std::future<PreparedArt>> rasters;
    for (int i = 0; i < 40; ++i) {
      rasters.push_back(pool.rasterize(i, "piece", [&] {
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
        return PreparedArt{};
      }));
    }
    for (auto& raster : rasters) raster.get();
  }
  // At most, not exactly, three: a quick thread may take every piece before another wakes.
  EXPECT_LE(threads.size(), 3u);
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST(RasterPool, PiecesNotBegunCanBeReorderedOrTakenOut) {
  RasterPool pool(1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Needs no lock: the pool's one thread writes it, and it is read after the futures are ready.
  std::vector<int> order;
  // The one thread is held on the first piece while the others wait in the queue.
  auto first = pool.rasterize(0, "first", [released] {
    released.wait();
    return PreparedArt{};
  });
  std::vector<std::future<PreparedArt>> rest;
  for (int i = 1; i <= 3; ++i) {
    rest.push_back(pool.rasterize(i, "piece", [&order, i] {
      order.push_back(i);
      return PreparedArt{};
    }));
  }
  pool.edit_queue([](std::deque<RasterPool::Job>& queue) {
    std::erase_if(queue, [](const RasterPool::Job& j) { return j.id == 2; });
    std::swap(queue.front(), queue.back());
  });
  release.set_value();
  first.get();
  rest[0].get();
  rest[2].get();
  EXPECT_EQ(order, (std::vector<int>{3, 1}));
  // Dropping the job destroys its promise unfulfilled, so get() throws instead of waiting for
  // ever.
  EXPECT_THROW(rest[1].get(), std::future_error) << "a piece taken out is never made";
}

}  // namespace
}  // namespace selvora::sdl
