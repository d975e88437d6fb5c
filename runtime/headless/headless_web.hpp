#pragma once

#include "runtime/event_sink.hpp"
#include "runtime/web_view.hpp"

namespace selvora {

/// A web view without pages: with the network on, a page loads at once; with it off, every
/// load fails. The scenario runner follows links with go().
class HeadlessWeb : public WebView {
 public:
  explicit HeadlessWeb(EventSink& events) : events_(events) {}
  void set_network(bool on) { network_ = on; }
  void open(const Rect& rect, Handlers handlers) override;
  void load(const std::string& url) override;
  void close() override;
  bool is_open() const override { return open_; }
  /// The shown page follows a link to `url`. False when no page is shown.
  bool go(const std::string& url);

 private:
  EventSink& events_;
  Handlers handlers_;
  bool network_ = false;
  bool open_ = false;
};

/// Reports addresses opened outside the app.
class HeadlessOutside : public Outside {
 public:
  explicit HeadlessOutside(EventSink& events) : events_(events) {}
  void open(const std::string& url) override { events_.open(url); }

 private:
  EventSink& events_;
};

}  // namespace selvora
