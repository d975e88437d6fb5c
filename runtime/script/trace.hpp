#pragma once

#include <ostream>
#include <string>

#include "runtime/clock.hpp"
#include "runtime/event_sink.hpp"

namespace selvora {

/// Writes the events of a headless run as trace lines: the virtual time in ms, the event, its
/// arguments, separated by single spaces.
class Trace : public EventSink {
 public:
  Trace(std::ostream& out, const Clock& clock) : out_(out), clock_(clock) {}
  void scene(int scene_frame, const std::string& name) override;
  void fps(double rate) override;
  void mode(const std::string& mode) override { line("mode " + mode); }
  void sound(const std::string& asset, double from_ms, int loops) override;
  void stop(const std::string& asset) override { line("stop " + asset); }
  void stop_all() override { line("stopall"); }
  void save(const std::string& store, const std::string& values) override;
  void open(const std::string& url) override { line("open " + url); }
  void web(const std::string& what) override { line("web " + what); }
  void log(const std::string& text) override { line("log " + text); }
  void volume(double gain) override;
  /// Writes one event line stamped with the present time.
  void line(const std::string& event);

 private:
  std::ostream& out_;
  const Clock& clock_;
};

}  // namespace selvora
