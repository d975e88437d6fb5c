// Fuzzes the store reader on a real file: the bytes in place of a store file are either read as
// a store, which then saves and reads back to the same values, or judged damaged, and then the
// next save keeps them aside, byte for byte, before it writes a fresh store.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/event_sink.hpp"
#include "runtime/stores.hpp"

namespace {

namespace fs = std::filesystem;

// Remembers whether the store complained about its file.
struct Complaints : selvora::EventSink {
  bool heard = false;
  void log(const std::string&) override { heard = true; }
};

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh folder for one input, in memory where the system has one.
fs::path fresh_folder() {
  const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
  std::string pattern = (base / "selvora-fuzz-store-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path folder = fresh_folder();
  const fs::path file = folder / "s.store";
  std::ofstream(file, std::ios::binary) << bytes;
  Complaints complaints;
  selvora::Store store("s", file.string(), complaints);
  const bool damaged = complaints.heard;
  store.set("written", 1);
  store.save();
  if (damaged && read_all(folder / "s.store.damaged-1") != bytes) __builtin_trap();
  Complaints again;
  const selvora::Store read_back("s", file.string(), again);
  if (again.heard || read_back.get("written") != 1) __builtin_trap();
  fs::remove_all(folder);
  return 0;
}
