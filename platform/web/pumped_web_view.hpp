#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/geometry.hpp"
#include "runtime/web_view.hpp"

namespace selvora::web {

/// A place on the screen, in the screen's coordinates.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

/// Where a rectangle in design units is on the screen now. Asked again on every pump, so that
/// the view follows its window when that moves or changes size.
using Placement = std::function<ScreenRect(const Rect&)>;

/// A web view that the app's own loop drives: it pumps the view once per turn.
class PumpedWebView : public WebView {
 public:
  virtual void pump() = 0;
};

/// The WebKitGTK module's one entry point, looked up by this name once the module is loaded:
/// a view that stands over the X window `parent`, or null with the reason in `why` when GTK
/// cannot start on this display.
using MakeGtkWebView = void (*)(unsigned long parent, Placement place,
                                std::unique_ptr<PumpedWebView>& view, std::string& why);
inline constexpr const char* kMakeGtkWebView = "selvora_make_gtk_web_view";

}  // namespace selvora::web
