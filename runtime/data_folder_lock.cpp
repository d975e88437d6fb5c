#include "runtime/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace selvora {

namespace {

namespace fs = std::filesystem;

// A save's temporary file, "NAME.store.XXXXXX.tmp": once the folder is held, no save of another
// copy can be under way, so whatever of the kind is there was left by a copy that ended midway.
bool left_by_a_save(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.ends_with(".tmp") && name.find(".store.") != std::string::npos;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string path = (fs::path(dir) / "lock").string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot take the data folder " + dir + " (" + std::strerror(errno) + ")";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK
                ? "the data folder " + dir + " is in use by another copy of the book"
                : "cannot take the data folder " + dir + " (" + std::strerror(why) + ")";
    return nullptr;
  }
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (left_by_a_save(entry.path())) fs::remove(entry.path(), ec);
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  ::close(fd_);
}

}  // namespace selvora
