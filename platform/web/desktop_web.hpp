#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/web/pumped_web_view.hpp"
#include "runtime/renderer.hpp"

struct SDL_Window;

namespace selvora::web {

/// Where `rect` (design units) is on the screen for a window whose inside starts at
/// (`window_x`, `window_y`) and is `width` x `height`: the renderer's letterbox transform, which
/// shows `shown_height` design units from the anchored edge (the device's whole screen).
ScreenRect screen_rect(const Rect& rect, int window_x, int window_y, int width, int height,
                       Align align, double shown_height = kDesignHeight);

/// The desktop's web view over the book's SDL window: WebKitGTK in a window of its own, kept
/// over the book's at the view's rectangle. GTK and WebKit are loaded and started only when a
/// page first opens, so runs that never show one do not pay for them. Where they cannot start
/// (no X display, a window not on X11, the module missing) `offline` stands in, after one log
/// line. `module` is the view's GTK module; empty for the one built with the program.
class DesktopWeb final : public PumpedWebView {
 public:
  DesktopWeb(SDL_Window* window, std::function<Align()> align, WebView& offline,
             double shown_height = kDesignHeight, std::string module = {});
  void open(const Rect& rect, Handlers handlers) override;
  void load(const std::string& url) override { shown().load(url); }
  void close() override { shown().close(); }
  bool is_open() const override { return gtk_ ? gtk_->is_open() : offline_.is_open(); }
  void pump() override;

 private:
  void start();
  WebView& shown() { return gtk_ ? *gtk_ : offline_; }

  SDL_Window* window_;
  std::function<Align()> align_;
  WebView& offline_;
  double shown_height_;
  std::string module_;
  bool started_ = false;
  std::unique_ptr<PumpedWebView> gtk_;
};

}  // namespace selvora::web
