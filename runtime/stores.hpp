#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/store_files.hpp"

namespace selvora {

class EventSink;

/// A named key-value store on the device. Writes change it at once; save() puts it on the
/// device, through `files` (by default its own, on the caller's thread).
class Store {
 public:
  Store(std::string name, std::string path, EventSink& events, StoreFiles* files = nullptr);
  const std::string& name() const { return name_; }
  std::optional<double> get(const std::string& key) const;
  const std::map<std::string, double>& values() const { return values_; }
  void set(const std::string& key, double value);
  /// Makes the key absent.
  void remove(const std::string& key);
  /// Writes the store to the device, atomically: the old or the new file, never a broken one;
  /// the file is left as it is when it already holds what would be written. A file that could
  /// not be read is first kept aside, renamed, so that nothing it held is lost.
  void save();
  bool dirty() const { return dirty_; }

 private:
  void read();
  std::string name_, path_;
  EventSink& events_;
  std::unique_ptr<StoreFiles> own_files_;
  StoreFiles& files_;
  std::map<std::string, double> values_;
  bool dirty_ = false;
  bool damaged_ = false;  ///< the file on the device could not be read: keep it aside on save
};

/// The stores of the app, one file each in the data folder.
class Stores {
 public:
  Stores(std::string dir, EventSink& events) : dir_(std::move(dir)), events_(events) {}
  /// Opens a store by name; a store never written is empty.
  Store& open(const std::string& name);
  /// Writes every store with unsaved changes (when the app ends), and returns once every save
  /// is on the device.
  void flush();
  /// Returns once every save made so far is on the device (or has failed).
  void wait_for_saves() { files_.wait(); }
  /// From now on saves are written on a thread of their own, so that the book never waits for
  /// the device; a save that fails there is told to `complain`, on that thread.
  void write_behind(std::function<void(const std::string&)> complain);
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  EventSink& events_;
  StoreFiles files_;  // before the stores, which write through it
  std::map<std::string, std::unique_ptr<Store>> open_;
};

}  // namespace selvora
