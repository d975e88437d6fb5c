// Fuzzes the check of a sound file's header, as a WAV and as an Ogg Vorbis file: whatever the
// file holds, it is refused with a message, or its facts lie within the bounds of the book's
// sounds, so that decoding it takes a bounded time and memory.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/sound_check.hpp"

namespace {

namespace fs = std::filesystem;

bool within_bounds(const selvora::SoundFacts& f) {
  return f.channels >= 1 && f.channels <= 2 && f.rate >= 8000 && f.rate <= 96000 && f.frames > 0 &&
         f.frames <= 600 * f.rate;
}

// A folder for the runs of this process, in memory where the system has one.
const fs::path& folder() {
  static const fs::path made = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    std::string pattern = (base / "selvora-fuzz-sound-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] { fs::remove_all(folder()); });
    return fs::path(pattern);
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* name : {"s.wav", "s.ogg"}) {
    const fs::path file = folder() / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    const selvora::SoundRead read = selvora::read_sound_file(file);
    if (read.facts.has_value() == !read.fault.empty()) __builtin_trap();
    const std::string fault = selvora::check_sound_file(file);
    if (fault.empty() != (read.facts && within_bounds(*read.facts))) __builtin_trap();
  }
  return 0;
}
