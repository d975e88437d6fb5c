#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/art_cache.hpp"

namespace selvora::sdl {

/// A fixed set of lasting threads that rasterize art in the order asked: no thread is started
/// per piece, and each keeps its fonts loaded.
class RasterPool {
 public:
  /// A piece asked and not begun yet.
  struct Job {
    std::uint64_t id;  // the asker's own
    std::string path;
    std::packaged_task<PreparedArt()> task;
  };

  explicit RasterPool(int threads);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  /// Asks for `make` after what was asked before; its raster comes through the future.
  std::future<PreparedArt> rasterize(std::uint64_t id, std::string path,
                                     std::function<PreparedArt()> make);
  /// Lets `edit` reorder or take out the pieces not begun yet, while no thread takes one.
  void edit_queue(const std::function<void(std::deque<Job>&)>& edit);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable asked_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace selvora::sdl
