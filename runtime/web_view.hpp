#pragma once

#include <functional>
#include <string>

#include "runtime/geometry.hpp"

namespace selvora {

/// A web page shown inside the app, over the stage.
class WebView {
 public:
  struct Handlers {
    /// The page is about to follow a link to `url`; returning false keeps it where it is.
    std::function<bool(const std::string& url)> location_changing;
    std::function<void()> loaded;
    std::function<void()> failed;
  };
  virtual ~WebView() = default;
  /// Shows the view at `rect` (design units) and sets who hears its reports.
  virtual void open(const Rect& rect, Handlers handlers) = 0;
  /// Loads `url` into the open view.
  virtual void load(const std::string& url) = 0;
  /// Removes the view; its handlers hear nothing more.
  virtual void close() = 0;
  virtual bool is_open() const = 0;
};

/// Opens an address in the system's browser or store, outside the app.
class Outside {
 public:
  virtual ~Outside() = default;
  virtual void open(const std::string& url) = 0;
};

}  // namespace selvora
