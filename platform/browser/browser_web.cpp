#include "platform/browser/browser_web.hpp"

#include <emscripten.h>

#include "platform/sdl/letterbox.hpp"

namespace selvora::browser {

namespace {

// The iframe at (x, y, w, h) in CSS pixels; its 'load' and the browser's 'offline' are noted as
// Module.selvoraWebReport, 1 loaded or 0 failed, for pump() to take.
EM_JS(void, show_frame, (double x, double y, double w, double h), {
  let frame = document.getElementById('selvora-web');
  if (!frame) {
    frame = document.createElement('iframe');
    frame.id = 'selvora-web';
    frame.style.position = 'fixed';
    frame.style.border = '0';
    frame.style.background = '#fff';
    frame.addEventListener(
        'load', function() {
          if (frame.src) Module.selvoraWebReport = 1;
        });
    Module.selvoraWebOffline = function() {
      Module.selvoraWebReport = 0;
    };
    window.addEventListener('offline', Module.selvoraWebOffline);
    document.body.appendChild(frame);
  }
  frame.style.left = x + 'px';
  frame.style.top = y + 'px';
  frame.style.width = w + 'px';
  frame.style.height = h + 'px';
});

EM_JS(int, frame_load, (const char* url), {
  if (!navigator.onLine) return 0;
  document.getElementById('selvora-web').src = UTF8ToString(url);
  return 1;
});

EM_JS(void, remove_frame, (), {
  const frame = document.getElementById('selvora-web');
  if (frame) frame.remove();
  if (Module.selvoraWebOffline) window.removeEventListener('offline', Module.selvoraWebOffline);
  Module.selvoraWebReport = undefined;
});

// What the iframe reported since the last call: 1 loaded, 0 failed, -1 nothing.
EM_JS(int, take_report, (), {
  const report = Module.selvoraWebReport;
  Module.selvoraWebReport = undefined;
  return report == undefined ? -1 : report;
});

}  // namespace

void BrowserWeb::open(const Rect& rect, Handlers handlers) {
  handlers_ = std::move(handlers);
  rect_ = rect;
  open_ = true;
  const int width = EM_ASM_INT({ return window.innerWidth; });
  const int height = EM_ASM_INT({ return window.innerHeight; });
  const Affine m = sdl::design_to_screen(width, height, align_());
  const Point corner = m.apply({rect.x, rect.y});
  show_frame(corner.x, corner.y, rect.w * m.a, rect.h * m.d);
}

void BrowserWeb::load(const std::string& url) {
  if (!open_) return;
  events_.web("load " + url);
  if (!frame_load(url.c_str())) report(false);
}

void BrowserWeb::close() {
  if (!open_) return;
  open_ = false;
  handlers_ = {};
  remove_frame();
  events_.web("close");
}

void BrowserWeb::pump() {
  if (!open_) return;
  const int r = take_report();
  if (r >= 0) report(r == 1);
}

void BrowserWeb::report(bool loaded) {
  if (!loaded) events_.web("error");
  // A handler may close the view, which drops the handlers: call a copy.
  const auto handler = loaded ? handlers_.loaded : handlers_.failed;
  if (handler) handler();
}

}  // namespace selvora::browser
