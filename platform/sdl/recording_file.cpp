/*
 * Writes a session's lines to a newly created file, each straight to the descriptor with no buffer
 * in the process. written_ counts the bytes of complete lines, which is where a failed write
 * truncates the file back to; after that cut_ turns further calls into no-ops.
 */
#include "platform/sdl/recording_file.hpp"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sdl/device_log.hpp"

namespace selvora::sdl {

std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path, std::string& error) {
  // O_EXCL makes the existence check and the creation one step, so no file can slip in between.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = errno == EEXIST ? path + " already exists: a recording goes into a new file"
                            : path + ": " + std::strerror(errno);
    return nullptr;
  }
  struct statvfs room {};
  // With 200 free blocks of 4096 bytes, 819200 is under the required 1048576 and the new file is
  // removed again. If the query itself fails, recording goes ahead.
  if (::fstatvfs(fd, &room) == 0 &&
      static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < kRecordingRoomBytes) {
    ::close(fd);
    ::unlink(path.c_str());
    error = path + ": no room on its disk for a recording";
    return nullptr;
  }
  return std::unique_ptr<RecordingFile>(new RecordingFile(path, fd));
}

RecordingFile::~RecordingFile() {
  ::close(fd_);
}

void RecordingFile::write_line(const std::string& text) {
  if (cut_) return;
  const std::string line = text + "\n";
  std::size_t done = 0;
  while (done < line.size()) {
    // write() may take only part of the line, so the loop continues from done.
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done == line.size()) {
    written_ += static_cast<long long>(done);
    ++lines_;
    return;
  }
  // Saved first, because ftruncate() may overwrite errno.
  const int why = errno;
  cut_ = true;
  // Back to the end of the last whole line, so that what is there plays back as it was.
  const bool whole = ::ftruncate(fd_, written_) == 0;
  log_error("the recording " + path_ + " could not be written on (" +
            std::strerror(why != 0 ? why : ENOSPC) + "): it ends " +
            (whole ? "after" : "in the middle of") + " line " + std::to_string(lines_ + !whole) +
            ", and the session goes on unrecorded");
}

}  // namespace selvora::sdl
