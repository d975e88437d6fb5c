#include "runtime/stores.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "runtime/event_sink.hpp"

namespace selvora {

namespace fs = std::filesystem;

namespace {

// File layout: a header line, one "key value" line each, and an end line with the count, so
// that a truncated or foreign file is recognised and read as empty.
constexpr const char* kHeader = "selvora-store 1";

std::string number_text(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

std::string short_text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// A store holds a few numbers: a file far larger than that is not one of ours.
constexpr off_t kMostBytes = 64 * 1024;

bool valid_key(const std::string& key) {
  return !key.empty() && key.find_first_of(" \t\r\n") == std::string::npos;
}

enum class Read { absent, read, refused };

// Reads the store file without blocking on a FIFO or a device, and only a regular file of a
// sane size.
Read read_file(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Read::absent : Read::refused;
  struct stat st {};
  Read result = Read::refused;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMostBytes) {
    text.resize(static_cast<size_t>(st.st_size) + 1);
    const ssize_t n = ::read(fd, text.data(), text.size());
    if (n >= 0 && n <= st.st_size) {
      text.resize(static_cast<size_t>(n));
      result = Read::read;
    }
  }
  ::close(fd);
  return result;
}

// The values of a store file's text, or nullopt when it is damaged or not ours. Lines may end
// in CRLF, as after a copy through another system.
std::optional<std::map<std::string, double>> parse(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  auto next = [&] {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  std::map<std::string, double> values;
  if (!next() || line != kHeader) return std::nullopt;
  while (next()) {
    std::istringstream fields(line);
    std::string key, rest;
    double value = 0;
    if (!(fields >> key >> value) || (fields >> rest)) return std::nullopt;
    if (key != "end") {
      values[key] = value;
      continue;
    }
    if (value != double(values.size()) || next()) return std::nullopt;
    return values;
  }
  return std::nullopt;
}

// Claims the name `aside` by creating there, exclusively, what a rename may replace: an empty
// folder for a folder, an empty file for anything else.
bool claim(const std::string& aside, bool folder) {
  if (folder) return ::mkdir(aside.c_str(), 0700) == 0;
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  return fd >= 0 && ::close(fd) == 0;
}

// Moves a damaged store file aside under a name of its own, never over another file: the name is
// claimed first, then the store is renamed over its own placeholder (a rename that refuses to
// replace, renameat2's, is Linux's alone).
std::string keep_aside(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "";
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = path + ".damaged-" + std::to_string(n);
    if (!claim(aside, S_ISDIR(st.st_mode))) {
      if (errno == EEXIST) continue;
      break;
    }
    if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    ::remove(aside.c_str());
    break;
  }
  return "";
}

}  // namespace

Store::Store(std::string name, std::string path, EventSink& events, StoreFiles* files)
    : name_(std::move(name)),
      path_(std::move(path)),
      events_(events),
      own_files_(files ? nullptr : std::make_unique<StoreFiles>()),
      files_(files ? *files : *own_files_) {
  read();
}

void Store::read() {
  std::string text;
  const Read r = read_file(path_, text);
  if (r == Read::absent) return;  // never written: empty
  if (r == Read::read)
    if (auto values = parse(text)) {
      values_ = std::move(*values);
      files_.known(path_, text);
      return;
    }
  events_.log("store " + name_ + ": " + path_ + " is damaged or not ours; read as empty");
  damaged_ = true;
  dirty_ = true;  // a fresh store is written when the app ends, unless saved before
}

std::optional<double> Store::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Store::set(const std::string& key, double value) {
  if (!valid_key(key)) return;
  values_[key] = value;
  dirty_ = true;
}

void Store::remove(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void Store::save() {
  std::string text = std::string(kHeader) + "\n";
  std::string shown;
  for (const auto& [k, v] : values_) {
    text += k + " " + number_text(v) + "\n";
    shown += (shown.empty() ? "" : " ") + k + "=" + short_text(v);
  }
  text += "end " + std::to_string(values_.size()) + "\n";

  if (damaged_) {
    const std::string aside = keep_aside(path_);
    if (aside.empty()) {
      events_.log("store " + name_ + ": could not keep " + path_ + " aside; not written");
      return;
    }
    events_.log("store " + name_ + ": the damaged file is kept as " + aside);
    damaged_ = false;
  }
  if (!files_.write(path_, std::move(text))) {
    events_.log("store " + name_ + ": could not write " + path_);
    return;
  }
  dirty_ = false;
  events_.save(name_, shown);
}

Store& Stores::open(const std::string& name) {
  auto& slot = open_[name];
  if (!slot) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    slot = std::make_unique<Store>(name, (fs::path(dir_) / (name + ".store")).string(), events_,
                                   &files_);
  }
  return *slot;
}

void Stores::flush() {
  for (auto& [name, store] : open_)
    if (store->dirty()) store->save();
  wait_for_saves();
}

void Stores::write_behind(std::function<void(const std::string&)> complain) {
  files_.write_behind([complain = std::move(complain)](const std::string& path) {
    complain("store: could not write " + path);
  });
}

}  // namespace selvora
