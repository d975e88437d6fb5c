#pragma once

#include "runtime/event_sink.hpp"
#include "runtime/web_view.hpp"

namespace selvora {

/// Reports addresses opened outside the app.
class HeadlessOutside : public Outside {
 public:
  explicit HeadlessOutside(EventSink& events) : events_(events) {}
  void open(const std::string& url) override { events_.open(url); }

 private:
  EventSink& events_;
};

}  // namespace selvora
