#include "runtime/store_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace selvora {

namespace {

namespace fs = std::filesystem;

// A write begun: counted in `writing` and made with the lock let go; however it ends, the lock
// is taken again, the write counted out and those waiting for the writes told.
class Writing {
 public:
  Writing(std::unique_lock<std::mutex>& lock, int& writing, std::condition_variable& changed)
      : lock_(lock), writing_(writing), changed_(changed) {
    ++writing_;
    lock_.unlock();
  }
  ~Writing() {
    lock_.lock();
    --writing_;
    changed_.notify_all();
  }
  Writing(const Writing&) = delete;
  Writing& operator=(const Writing&) = delete;

 private:
  std::unique_lock<std::mutex>& lock_;
  int& writing_;
  std::condition_variable& changed_;
};

// Writes `text` to a temporary file of its own beside `path`, flushes it to the device, renames
// it over `path` and syncs the folder, so that the new name survives a power cut; false when any
// step failed (and then nothing is left behind).
bool write_atomically(const std::string& path, const std::string& text) {
  // A name of its own for each save, made exclusively, so that two writers of one folder never
  // write into, or remove, each other's file; ".tmp" at the end marks what a crash left.
  std::string tmp = path + ".XXXXXX.tmp";
  const int fd = ::mkostemps(tmp.data(), 4, O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0644) == 0;
  ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ok;
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  const std::string dir = fs::path(path).parent_path().string();
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

StoreFiles::~StoreFiles() {
  if (!writer_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void StoreFiles::write_behind(std::function<void(const std::string&)> complain) {
  if (writer_.joinable()) return;
  complain_ = std::move(complain);
  writer_ = std::thread([this] { write_pending(); });
}

void StoreFiles::known(const std::string& path, const std::string& text) {
  const std::lock_guard lock(mutex_);
  latest_[path] = text;
}

bool StoreFiles::write(const std::string& path, std::string text) {
  std::unique_lock lock(mutex_);
  if (const auto it = latest_.find(path); it != latest_.end() && it->second == text) return true;
  if (writer_.joinable()) {
    latest_[path] = text;
    pending_[path] = std::move(text);
    changed_.notify_all();
    return true;
  }
  lock.unlock();
  const bool ok = write_atomically(path, text);
  lock.lock();
  if (ok)
    latest_[path] = std::move(text);
  else
    latest_.erase(path);
  return ok;
}

void StoreFiles::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_.empty() && writing_ == 0; });
}

void StoreFiles::write_pending() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return ending_ || !pending_.empty(); });
    if (pending_.empty()) return;  // ending, with nothing left to write
    auto next = pending_.extract(pending_.begin());
    bool ok = false;
    {
      const Writing writing(lock, writing_, changed_);
      ok = write_atomically(next.key(), next.mapped());
      if (!ok && complain_) complain_(next.key());
    }
    // Not written: the next write of this file is made even if it asks for the same text.
    if (const auto it = latest_.find(next.key());
        !ok && it != latest_.end() && it->second == next.mapped())
      latest_.erase(it);
  }
}

}  // namespace selvora
