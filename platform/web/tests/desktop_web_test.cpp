#include "platform/web/desktop_web.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "runtime/script/scripted_web.hpp"

// Last: X's headers define names such as None and Bool.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace selvora::web {
namespace {

namespace fs = std::filesystem;

TEST(ScreenRect, FollowsTheRenderersLetterbox) {
  struct Case {
    Rect rect;
    int x, y, width, height;
    Align align;
    ScreenRect want;
  };
  const Case cases[] = {
      {{0, 0, 768, 1024}, 100, 50, 768, 1024, Align::top, {100, 50, 768, 1024}},
      // A wide window: half scale, centred across.
      {{0, 0, 768, 1024}, 0, 0, 1000, 512, Align::top, {308, 0, 384, 512}},
      // A tall window: the design area on its top edge, or on its bottom one.
      {{0, 0, 768, 1366}, 10, 20, 384, 800, Align::top, {10, 20, 384, 683}},
      {{0, 0, 768, 1024}, 10, 20, 384, 800, Align::bottom, {10, 308, 384, 512}},
      {{76.8, 102.4, 384, 512}, 0, 0, 384, 512, Align::top, {38, 51, 192, 256}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screen_rect(c.rect, c.x, c.y, c.width, c.height, c.align), c.want)
        << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h << " in " << c.width
        << "x" << c.height;
}

// A person's click at (x, y) on the screen, through X's test extension.
void click_screen(int x, int y) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display, Button1, False, CurrentTime);
  XCloseDisplay(display);
}

// An SDL window on the X display and the view over it, with tiny pages in a folder of its own.
class GtkWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("book", 40, 30, 384, 512, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    view_ = std::make_unique<DesktopWeb>(
        window_, [] { return Align::top; }, offline_);
    pages_ = fs::temp_directory_path() / ("selvora-web-" + std::to_string(::getpid()));
    fs::create_directories(pages_);
  }
  void TearDown() override {
    if (view_) {
      view_->close();
      view_->pump();
    }
    view_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
    fs::remove_all(pages_);
  }

  std::string page(const std::string& name, const std::string& body) {
    std::ofstream(pages_ / name) << "<!doctype html><html><body>" << body << "</body></html>";
    return "file://" + (pages_ / name).string();
  }

  void open(std::function<bool(const std::string&)> changing) {
    WebView::Handlers handlers;
    handlers.location_changing = std::move(changing);
    handlers.loaded = [this] { ++loaded_; };
    handlers.failed = [this] { ++failed_; };
    view_->open({0, 0, 768, 1024}, std::move(handlers));
    ASSERT_TRUE(view_->is_open());
  }

  // Pumps the view until `done` holds; false if it never does (a hang, not a slow machine).
  template <class Done>
  bool pump_until(Done done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      view_->pump();
      SDL_PumpEvents();
      SDL_Delay(5);
    }
    return true;
  }

  EventSink quiet_;
  ScriptedWeb offline_{quiet_};
  SDL_Window* window_ = nullptr;
  std::unique_ptr<DesktopWeb> view_;
  fs::path pages_;
  int loaded_ = 0, failed_ = 0;
  std::vector<std::string> asked_;
};

TEST_F(GtkWeb, LoadsAPageWithoutAskingAboutIt) {
  const std::string url = page("index.html", "<p>Hello</p>");
  open([this](const std::string& u) {
    asked_.push_back(u);
    return true;
  });
  view_->load(url);
  ASSERT_TRUE(pump_until([this] { return loaded_ + failed_ > 0; }));
  EXPECT_EQ(loaded_, 1);
  EXPECT_EQ(failed_, 0);
  EXPECT_TRUE(asked_.empty()) << asked_.front();
}

TEST_F(GtkWeb, AMissingPageFails) {
  open(nullptr);
  view_->load("file://" + (pages_ / "missing.html").string());
  ASSERT_TRUE(pump_until([this] { return loaded_ + failed_ > 0; }));
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(loaded_, 0);
}

// A person follows a link that is refused; the page is still there for the next one, which is
// allowed and loads. Links are strips 40 pixels high across the page's top; the view stands
// over the book's window at (40, 30).
constexpr const char* kStrip = "display:block;height:40px;background:red";

TEST_F(GtkWeb, ARefusedLinkKeepsThePage) {
  const std::string next = page("next.html", "<p>Next</p>");
  const std::string url =
      page("index.html", std::string("<a href='https://refused.invalid/' style='") + kStrip +
                             "'></a><a href='next.html' style='" + kStrip + "'></a>");
  open([this](const std::string& u) {
    asked_.push_back(u);
    return u != "https://refused.invalid/";
  });
  view_->load(url);
  ASSERT_TRUE(pump_until([this] { return loaded_ + failed_ > 0; }));
  click_screen(40 + 100, 30 + 10);
  ASSERT_TRUE(pump_until([this] { return asked_.size() == 1; }));
  click_screen(40 + 100, 30 + 60);
  ASSERT_TRUE(pump_until([this] { return loaded_ == 2 || failed_ > 0; }));
  EXPECT_EQ(failed_, 0);
  EXPECT_EQ(asked_, (std::vector<std::string>{"https://refused.invalid/", next}));
}

// What no person started stays inside the page and is never asked about: a frame of the page
// loading another site, a form that submits itself, a script that opens windows.
TEST_F(GtkWeb, NavigationsNoPersonStartedStayInsideThePage) {
  const std::string inner = page("inner.html", "<p>Inner</p>");
  const std::string url =
      page("index.html",
           "<iframe src='inner.html'></iframe>"
           "<iframe src='https://framed.invalid/'></iframe>"
           "<form id=f action='https://form.invalid/'></form><script>"
           "onload = () => { window.open('https://popup.invalid/');"
           "setInterval(() => frames[0].location = 'https://again.invalid/', 20);"
           "f.submit(); }</script>");
  open([this](const std::string& u) {
    asked_.push_back(u);
    return false;
  });
  view_->load(url);
  ASSERT_TRUE(pump_until([this] { return loaded_ + failed_ > 0; }));
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  pump_until([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_TRUE(asked_.empty()) << asked_.front();
}

// As the book does for a link that leaves the app: refused, and the page loaded again from
// inside the handler. The link is one for a new window, in the page's bottom right corner, and a
// person clicks it on the screen: the view stands over the book's window, at its rectangle.
TEST_F(GtkWeb, TheHandlerMayLoadAnotherPage) {
  const std::string back = page("back.html", "<p>Back</p>");
  const std::string url = page("index.html",
                               "<a target=_blank href='https://outside.invalid/' style='"
                               "position:fixed;right:0;bottom:0;width:30px;height:30px;"
                               "background:red'></a>");
  open([this, back](const std::string& u) {
    asked_.push_back(u);
    view_->load(back);
    return false;
  });
  view_->load(url);
  ASSERT_TRUE(pump_until([this] { return loaded_ + failed_ > 0; }));
  // The book's window is at (40, 30), 384 x 512: the design area at half scale.
  click_screen(40 + 384 - 10, 30 + 512 - 10);
  ASSERT_TRUE(pump_until([this] { return loaded_ == 2 || failed_ > 0; }));
  EXPECT_EQ(failed_, 0);
  EXPECT_EQ(asked_, std::vector<std::string>{"https://outside.invalid/"});
}

// The exit address, followed by a person, closes the view from inside its own handler; nothing is
// heard after.
TEST_F(GtkWeb, TheHandlerMayCloseTheView) {
  const std::string url = page(
      "index.html", std::string("<a href='https://exit.invalid/' style='") + kStrip + "'></a>");
  open([this](const std::string& u) {
    asked_.push_back(u);
    view_->close();
    return false;
  });
  view_->load(url);
  ASSERT_TRUE(pump_until([this] { return loaded_ + failed_ > 0; }));
  click_screen(40 + 100, 30 + 10);
  ASSERT_TRUE(pump_until([this] { return !view_->is_open(); }));
  const int loaded_before_exit = loaded_;
  for (int i = 0; i < 20; ++i) view_->pump();
  EXPECT_EQ(asked_, std::vector<std::string>{"https://exit.invalid/"});
  EXPECT_EQ(loaded_, loaded_before_exit);
  EXPECT_EQ(failed_, 0);
}

// Without an X display for GTK, the offline stand-in shows the page: it fails at once.
class OfflineWeb : public GtkWeb {};

TEST_F(OfflineWeb, WithoutADisplayPagesFail) {
  unsetenv("DISPLAY");
  open(nullptr);
  view_->load("file://" + (pages_ / "missing.html").string());
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(loaded_, 0);
}

}  // namespace
}  // namespace selvora::web
