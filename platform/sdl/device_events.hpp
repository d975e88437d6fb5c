#pragma once

#include <string>

#include "runtime/event_sink.hpp"
#include "runtime/script/trace.hpp"

namespace selvora::sdl {

/// What the book does on the device: debug-log lines go to the device log; with a trace, every
/// event also goes there, in the headless runner's format, stamped with the book's clock.
class DeviceEvents final : public EventSink {
 public:
  explicit DeviceEvents(Trace* trace) : trace_(trace) {}

  void scene(int scene_frame, const std::string& name) override {
    if (trace_) trace_->scene(scene_frame, name);
  }
  void fps(double rate) override {
    if (trace_) trace_->fps(rate);
  }
  void mode(const std::string& mode) override {
    if (trace_) trace_->mode(mode);
  }
  void sound(const std::string& asset, double from_ms, int loops) override {
    if (trace_) trace_->sound(asset, from_ms, loops);
  }
  void stop(const std::string& asset) override {
    if (trace_) trace_->stop(asset);
  }
  void stop_all() override {
    if (trace_) trace_->stop_all();
  }
  void save(const std::string& store, const std::string& values) override {
    if (trace_) trace_->save(store, values);
  }
  void open(const std::string& url) override {
    if (trace_) trace_->open(url);
  }
  void web(const std::string& what) override {
    if (trace_) trace_->web(what);
  }
  void volume(double gain) override {
    if (trace_) trace_->volume(gain);
  }
  void log(const std::string& text) override;
  /// Writes a line of the trace's own (a `field` answer, a `fail`), if there is a trace.
  void line(const std::string& event) {
    if (trace_) trace_->line(event);
  }

 private:
  Trace* trace_;
};

}  // namespace selvora::sdl
