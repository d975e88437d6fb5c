#pragma once

#include <string>

namespace selvora {

/// A key event; a handler may cancel its default action (the back key's: leaving the app).
struct KeyEvent {
  std::string key;  ///< "back"
  bool prevented = false;
  void prevent_default() { prevented = true; }
};

}  // namespace selvora
