#pragma once

#include <memory>
#include <string>

namespace selvora {

/// One copy of the book's hold on its data folder, for as long as it lives: a second copy on
/// the same folder is refused rather than let the two overwrite each other's stores.
class DataFolderLock {
 public:
  /// Takes the folder `dir` (made where missing) for this copy, and removes the temporary files
  /// that a copy ended in the middle of a save left there. Nothing, with `error` set, when
  /// another copy holds it or it cannot be taken.
  static std::unique_ptr<DataFolderLock> take(const std::string& dir, std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace selvora
