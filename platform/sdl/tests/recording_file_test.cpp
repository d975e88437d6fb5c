#include "platform/sdl/recording_file.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_folder.hpp"

namespace selvora::sdl {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A file system of `bytes` of its own, mounted for one test (as root, as CI runs).
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& at, std::size_t bytes) : at_(at) {
    fs::create_directories(at_);
    const std::string size = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, size.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount(at_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path at_;
  bool mounted_ = false;
};

// A recording never goes over a file that is there: an earlier recording, a FIFO (it would
// hang before the window opened), a device.
TEST(RecordingFile, IsRefusedAtOnceOverAFileThatExists) {
  TempFolder folder;
  const fs::path earlier = folder.write("earlier.scenario", "wait 10\n");
  const fs::path fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const fs::path& there : {earlier, fifo, fs::path("/dev/full")}) {
    std::string error;
    EXPECT_EQ(RecordingFile::create(there.string(), error), nullptr) << there;
    EXPECT_EQ(error, there.string() + " already exists: a recording goes into a new file");
  }
  EXPECT_EQ(read_all(earlier), "wait 10\n");
  std::string error;
  EXPECT_EQ(RecordingFile::create((folder.path() / "no/such/folder").string(), error), nullptr);
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(RecordingFile, IsRefusedAtOnceOnAFullDisk) {
  TempFolder folder;
  const SmallDisk disk(folder.path() / "disk", 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  const std::string path = (folder.path() / "disk" / "session.scenario").string();
  std::string error;
  EXPECT_EQ(RecordingFile::create(path, error), nullptr);
  EXPECT_EQ(error, path + ": no room on its disk for a recording");
  EXPECT_FALSE(fs::exists(path));
}

// A disk that fills while the session is recorded: the file ends on the last whole line, and
// the recording stops there, saying so.
TEST(RecordingFile, ADiskThatFillsMidwayLeavesWholeLinesAndSaysSo) {
  TempFolder folder;
  const fs::path at = folder.path() / "disk";
  const SmallDisk disk(at, 3 * kRecordingRoomBytes / 2);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  const std::string path = (at / "session.scenario").string();
  std::string error;
  auto file = RecordingFile::create(path, error);
  ASSERT_TRUE(file) << error;
  ::testing::internal::CaptureStderr();
  int lines = 0;
  for (; lines < 100000 && !file->cut(); ++lines)
    file->write_line("move 123.456789 " + std::to_string(lines) + ".25");
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(file->cut()) << "the disk never filled";
  file->write_line("wait 10");  // nothing more is written
  file.reset();
  const std::string text = read_all(path);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  std::istringstream in(text);
  int read = 0;
  for (std::string line; std::getline(in, line); ++read)
    ASSERT_EQ(line, "move 123.456789 " + std::to_string(read) + ".25");
  EXPECT_EQ(read, lines - 1);
  EXPECT_NE(said.find("the recording " + path + " could not be written on"), std::string::npos)
      << said;
  EXPECT_NE(said.find("it ends after line " + std::to_string(read)), std::string::npos) << said;
}

}  // namespace
}  // namespace selvora::sdl
