#pragma once

#include <functional>
#include <string>

#include "runtime/event_sink.hpp"
#include "runtime/renderer.hpp"
#include "runtime/web_view.hpp"

namespace selvora::browser {

/// The book's web pages on the web page: an iframe over the canvas at the view's place. Without
/// the network (the browser says it is offline) a load fails at once and the book shows its
/// offline page; the browser going offline while a page is shown fails it too. What the iframe
/// reports (loaded, or the network gone) reaches the book in the loop's turns (pump()).
class BrowserWeb final : public WebView {
 public:
  /// `align` tells where the design area stands on the canvas.
  BrowserWeb(EventSink& events, std::function<Align()> align)
      : events_(events), align_(std::move(align)) {}
  ~BrowserWeb() override { close(); }

  void open(const Rect& rect, Handlers handlers) override;
  void load(const std::string& url) override;
  void close() override;
  bool is_open() const override { return open_; }
  /// Hands what the iframe reported since the last turn to the book.
  void pump();

 private:
  void report(bool loaded);

  EventSink& events_;
  std::function<Align()> align_;
  Handlers handlers_;
  Rect rect_;
  bool open_ = false;
};

}  // namespace selvora::browser
