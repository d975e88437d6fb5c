/*
 * Runs rasterizing jobs on worker threads fed from one queue. rasterize() appends a job and wakes
 * a worker, and the art, or an exception thrown while making it, reaches the asker through the
 * future. mutex_ guards queue_ and stopping_.
 */
#include "platform/sdl/raster_pool.hpp"

namespace selvora::sdl {

RasterPool::RasterPool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

RasterPool::~RasterPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  asked_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void RasterPool::work() {
  for (;;) {
    std::packaged_task<PreparedArt()> task;
    {
      std::unique_lock lock(mutex_);
      asked_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping wins over waiting jobs: they are destroyed unrun, and their futures throw
      // broken_promise.
      if (stopping_) return;
      task = std::move(queue_.front().task);
      queue_.pop_front();
    }
    // Runs with the lock released, so other workers and askers can reach the queue meanwhile.
    task();
  }
}

std::future<PreparedArt> RasterPool::rasterize(std::uint64_t id, std::string path,
                                               std::function<PreparedArt()> make) {
  std::packaged_task<PreparedArt()> task(std::move(make));
  std::future<PreparedArt> raster = task.get_future();
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back({id, std::move(path), std::move(task)});
  }
  asked_.notify_one();
  return raster;
}

void RasterPool::edit_queue(const std::function<void(std::deque<Job>&)>& edit) {
  const std::lock_guard lock(mutex_);
  // The mutex is held here, so an edit that called rasterize() would deadlock.
  edit(queue_);
}

}  // namespace selvora::sdl
