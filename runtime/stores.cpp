#include "runtime/stores.hpp"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

bool valid_key(const std::string& key) {
  return !key.empty() && key.find_first_of(" \t\r\n") == std::string::npos;
}

}  // namespace

Store::Store(std::string name, std::string path, EventSink& events)
    : name_(std::move(name)), path_(std::move(path)), events_(events) {
  read();
}

void Store::read() {
  std::ifstream in(path_);
  if (!in) return;  // never written: empty
  std::string line;
  std::map<std::string, double> values;
  bool ended = false;
  bool ok = std::getline(in, line) && line == kHeader;
  while (ok && !ended && std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    double value = 0;
    std::string rest;
    if (!(fields >> key >> value) || (fields >> rest)) {
      ok = false;
    } else if (key == "end") {
      ended = value == double(values.size());
      ok = ended;
    } else {
      values[key] = value;
    }
  }
  if (ok && ended && !(std::getline(in, line) && !line.empty())) {
    values_ = std::move(values);
    return;
  }
  events_.log("store " + name_ + ": " + path_ + " is damaged or not ours; read as empty");
  dirty_ = true;  // replaced by an empty store when the app ends, unless saved before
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

  const std::string tmp = path_ + ".tmp";
  bool ok = false;
  if (FILE* f = std::fopen(tmp.c_str(), "wb")) {
    ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
  }
  std::error_code ec;
  if (ok) fs::rename(tmp, path_, ec);
  if (!ok || ec) {
    fs::remove(tmp, ec);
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
    slot = std::make_unique<Store>(name, (fs::path(dir_) / (name + ".store")).string(), events_);
  }
  return *slot;
}

void Stores::flush() {
  for (auto& [name, store] : open_)
    if (store->dirty()) store->save();
}

}  // namespace selvora
