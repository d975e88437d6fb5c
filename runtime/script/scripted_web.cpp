#include "runtime/script/scripted_web.hpp"

namespace selvora {

void ScriptedWeb::open(const Rect&, Handlers handlers) {
  handlers_ = std::move(handlers);
  open_ = true;
}

void ScriptedWeb::load(const std::string& url) {
  if (!open_) return;
  events_.web("load " + url);
  // A handler may close the view, which drops the handlers: call a copy.
  const auto report = network_ ? handlers_.loaded : handlers_.failed;
  if (!network_) events_.web("error");
  if (report) report();
}

void ScriptedWeb::close() {
  if (!open_) return;
  open_ = false;
  handlers_ = {};
  events_.web("close");
}

bool ScriptedWeb::go(const std::string& url) {
  if (!open_) return false;
  const auto changing = handlers_.location_changing;
  if (changing && !changing(url)) return true;
  load(url);
  return true;
}

}  // namespace selvora
