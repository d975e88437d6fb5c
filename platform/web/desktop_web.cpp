/*
 * Shows web pages over the book's window, or through the offline view when the embedded one cannot
 * start. The first open triggers start, which finds the X window, loads the GTK module and has it
 * fill gtk_; from then on whether gtk_ is set decides which view gets the calls.
 */
#include "platform/web/desktop_web.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cmath>

#include "platform/sdl/device_log.hpp"
#include "platform/sdl/letterbox.hpp"

namespace selvora::web {

namespace {

// The X window of `window`, or 0 when it is not on X11 (Wayland, offscreen, a dummy driver).
unsigned long x11_window(SDL_Window* window) {
  // SDL reads the version to know the struct's layout, so it must be set before the query.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

MakeGtkWebView load_module(const std::string& path, std::string& why) {
  // Never unloaded: GTK cannot be, and the view's code lives there.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    why = dlerror();
    return nullptr;
  }
  auto* make = reinterpret_cast<MakeGtkWebView>(dlsym(module, kMakeGtkWebView));
  if (!make) why = dlerror();
  return make;
}

}  // namespace

ScreenRect screen_rect(const Rect& rect, int window_x, int window_y, int width, int height,
                       Align align, double shown_height) {
  const Affine m = sdl::design_to_screen(width, height, align, shown_height);
  const Point from = m.apply({rect.x, rect.y});
  const Point to = m.apply({rect.x + rect.w, rect.y + rect.h});
  // Both corners are rounded and then subtracted, so rectangles that touch still touch on screen:
  // 10.4 to 20.6 gives 10 and a width of 11.
  const auto x = static_cast<int>(std::lround(from.x)), y = static_cast<int>(std::lround(from.y));
  return {window_x + x, window_y + y, static_cast<int>(std::lround(to.x)) - x,
          static_cast<int>(std::lround(to.y)) - y};
}

DesktopWeb::DesktopWeb(SDL_Window* window, std::function<Align()> align, WebView& offline,
                       double shown_height, std::string module)
    : window_(window),
      align_(std::move(align)),
      offline_(offline),
      shown_height_(shown_height),
      module_(module.empty() ? SELVORA_WEB_GTK_MODULE : std::move(module)) {}

void DesktopWeb::open(const Rect& rect, Handlers handlers) {
  if (!started_) start();
  shown().open(rect, std::move(handlers));
}

void DesktopWeb::pump() {
  if (gtk_) gtk_->pump();
}

void DesktopWeb::start() {
  // Set before the attempt, so a failed start is neither retried nor logged again.
  started_ = true;
  std::string why = "the window is not on X11";
  const unsigned long parent = x11_window(window_);
  if (parent) {
    if (MakeGtkWebView make = load_module(module_, why)) {
      // Asks for the window's position, size and alignment at each call, so the page can follow a
      // moved or resized window. It captures `this` and must not be called after this object is
      // gone.
      Placement place = [this](const Rect& rect) {
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &width, &height);
        return screen_rect(rect, x, y, width, height, align_(), shown_height_);
      };
      make(parent, std::move(place), gtk_, why);
    }
  }
  // Every failure ends here with gtk_ empty, and `why` holds the reason from the step that failed.
  if (!gtk_) sdl::log_warning("web: no embedded pages, the book shows them offline (" + why + ")");
}

}  // namespace selvora::web
