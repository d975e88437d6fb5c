#pragma once

#include <memory>
#include <string>

namespace selvora::sdl {

/// The file a session is recorded into, line by line, so that a crash keeps what came before
/// it. It always ends on a complete line: a line that cannot be written whole (the disk is full)
/// is taken back, the recording stops there, and that is said at once.
class RecordingFile {
 public:
  /// A new file at `path`: never one that exists (a recording is not written over a file, a
  /// FIFO or a device), and only where the file system has room. Nothing, with `error` set,
  /// when it cannot be made.
  static std::unique_ptr<RecordingFile> create(const std::string& path, std::string& error);
  ~RecordingFile();
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  /// Writes `text` and a line end; once a line could not be written, nothing more is.
  void write_line(const std::string& text);
  /// True once a line could not be written.
  bool cut() const { return cut_; }

 private:
  RecordingFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_;
  long long written_ = 0;  ///< bytes of complete lines
  int lines_ = 0;
  bool cut_ = false;
};

/// The room a recording needs to begin: its first lines and a while of play.
inline constexpr unsigned long long kRecordingRoomBytes = 1 << 20;

}  // namespace selvora::sdl
