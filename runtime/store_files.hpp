#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace selvora {

/// Puts the stores' files on the device, each atomically: a file is its old or its new text,
/// never a broken one, whenever the process ends. A text the file already holds is not written
/// again (flash storage wears with every write). Writes go on the caller's thread, or, once
/// `write_behind` is called, on a thread of their own, so that the caller never waits for the
/// device.
class StoreFiles {
 public:
  StoreFiles() = default;
  /// Waits for every write asked for.
  ~StoreFiles();
  StoreFiles(const StoreFiles&) = delete;
  StoreFiles& operator=(const StoreFiles&) = delete;

  /// From now on writes go on a thread of their own; the path of one that fails there is told
  /// to `complain` (on that thread), and the next write of that file is made whatever it holds.
  void write_behind(std::function<void(const std::string&)> complain);
  /// Notes that the file at `path` holds `text`, as read.
  void known(const std::string& path, const std::string& text);
  /// Makes the file at `path` hold `text`. Returns false when it could not be written (on the
  /// caller's thread; behind it, the write is only asked for, and true is returned).
  bool write(const std::string& path, std::string text);
  /// Returns once every write asked for so far is on the device (or has failed).
  void wait();

 private:
  void write_pending();

  std::mutex mutex_;
  std::condition_variable changed_;
  /// What each file holds, or will once the writes asked for are made, as far as known.
  std::map<std::string, std::string> latest_;
  std::map<std::string, std::string> pending_;  ///< texts asked for, their writes not yet begun
  int writing_ = 0;                             ///< writes begun and not yet ended
  bool ending_ = false;
  std::function<void(const std::string&)> complain_;
  std::thread writer_;
};

}  // namespace selvora
