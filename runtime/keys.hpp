#pragma once

#include <string>

namespace selvora {

/// A key event; a handler may cancel its default action (the back key's: leaving the app) and
/// keep the event from the handlers registered after it.
struct KeyEvent {
  std::string key;  ///< "back"
  bool prevented = false;
  bool stopped = false;
  void prevent_default() { prevented = true; }
  void stop_propagation() { stopped = true; }
};

}  // namespace selvora
