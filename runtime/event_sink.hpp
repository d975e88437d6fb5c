#pragma once

#include <string>

namespace selvora {

/// Hears what the runtime does that a trace or a log records. Every method defaults to nothing.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void scene(int /*scene_frame*/, const std::string& /*name*/) {}
  virtual void fps(double /*rate*/) {}
  virtual void mode(const std::string& /*mode*/) {}
  virtual void sound(const std::string& /*asset*/, double /*from_ms*/, int /*loops*/) {}
  virtual void stop(const std::string& /*asset*/) {}
  virtual void stop_all() {}
  virtual void save(const std::string& /*store*/, const std::string& /*values*/) {}
  virtual void open(const std::string& /*url*/) {}
  virtual void web(const std::string& /*what*/) {}
  virtual void log(const std::string& /*text*/) {}
  virtual void volume(double /*gain*/) {}
};

}  // namespace selvora
