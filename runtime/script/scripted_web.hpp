#pragma once

#include "runtime/event_sink.hpp"
#include "runtime/web_view.hpp"

namespace selvora {

/// A web view without pages, for scripted runs: with the network on, a page loads at once; with
/// it off, every load fails. A script follows links with go().
class ScriptedWeb : public WebView {
 public:
  explicit ScriptedWeb(EventSink& events) : events_(events) {}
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

}  // namespace selvora
