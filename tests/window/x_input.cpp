// Plays a person's input on the book's window through X's test extension, as a child would give
// it: starts the book, waits for its window, then follows a list of steps in real time.
//
//   selvora_x_input STEPS -- PROGRAM ARGS...
//
// One step a line, positions in design units (768 x 1024), `#` for comments:
//   wait MS                      let MS go by
//   tap X Y                      the mouse button goes down and up at (X, Y)
//   swipe X1 Y1 X2 Y2 MS         down at 1, moves to 2 over MS, up
//   key NAME                     a key (an X key name: Escape, j) goes down and up
//   focus away | focus back      the keyboard focus leaves the window or comes back
//   close                        the window is asked to close, as a window manager asks
// The exit status is the book's; 3 when the book or its window cannot be had.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int kCannotDrive = 3;
constexpr double kDesignWidth = 768, kDesignHeight = 1024;
constexpr int kSwipeMoves = 8;

void sleep_ms(double ms) {
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

// The top-level window called `title`, or 0.
Window find_window(Display* display, const char* title) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes a;
    if (XFetchName(display, children[i], &name) && name && std::strcmp(name, title) == 0 &&
        XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
      found = children[i];
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return found;
}

class Driver {
 public:
  Driver(Display* display, Window window) : display_(display), window_(window) {}

  // Runs one step; false for a line that is no step.
  bool step(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string word;
    double a = 0, b = 0, c = 0, d = 0, ms = 0;
    if (verb == "wait" && in >> ms) {
      sleep_ms(ms);
    } else if (verb == "tap" && in >> a >> b) {
      pointer(a, b);
      XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
      XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    } else if (verb == "swipe" && in >> a >> b >> c >> d >> ms) {
      pointer(a, b);
      XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
      for (int i = 1; i <= kSwipeMoves; ++i) {
        XFlush(display_);
        sleep_ms(ms / kSwipeMoves);
        pointer(a + (c - a) * i / kSwipeMoves, b + (d - b) * i / kSwipeMoves);
      }
      XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    } else if (verb == "key" && in >> word) {
      const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(word.c_str()));
      if (!code) return false;
      XTestFakeKeyEvent(display_, code, True, CurrentTime);
      XTestFakeKeyEvent(display_, code, False, CurrentTime);
    } else if (verb == "focus" && in >> word && (word == "away" || word == "back")) {
      XSetInputFocus(display_, word == "back" ? window_ : None, RevertToNone, CurrentTime);
    } else if (verb == "close") {
      close();
    } else {
      return false;
    }
    XFlush(display_);
    return true;
  }

 private:
  // The pointer to design point (x, y) of the window, which shows the design area whole,
  // scaled uniformly and centred.
  void pointer(double x, double y) {
    XWindowAttributes w;
    XGetWindowAttributes(display_, window_, &w);
    const double scale = std::min(w.width / kDesignWidth, w.height / kDesignHeight);
    const double left = w.x + (w.width - kDesignWidth * scale) / 2;
    const double top = w.y + (w.height - kDesignHeight * scale) / 2;
    XTestFakeMotionEvent(display_, -1, static_cast<int>(left + x * scale),
                         static_cast<int>(top + y * scale), CurrentTime);
  }

  void close() {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window_;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window_, False, NoEventMask, &e);
  }

  Display* display_;
  Window window_;
};

// Windows come and go while the book starts: one asked about after it went is passed over.
int ignore_x_errors(Display*, XErrorEvent*) {
  return 0;
}

// The book's exit status once it has ended. `ask_again`, where given, asks it again every few
// seconds (a close can be lost while a loaded machine keeps the book busy); a book that has not
// ended within `patience_ms` is stopped, so that the test fails instead of hanging.
int book_status(pid_t book, const std::function<void()>& ask_again = {}, int patience_ms = 30000) {
  constexpr int kAskEveryMs = 5000;
  int status = 0;
  for (int waited = 0; waitpid(book, &status, WNOHANG) == 0; waited += 10) {
    if (ask_again && waited > 0 && waited % kAskEveryMs == 0) ask_again();
    if (waited >= patience_ms) {
      std::cerr << "selvora_x_input: the book did not end within " << patience_ms << " ms\n";
      kill(book, SIGKILL);
      waitpid(book, &status, 0);
      return kCannotDrive;
    }
    sleep_ms(10);
  }
  if (!WIFEXITED(status)) return kCannotDrive;
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
    std::cerr << "usage: selvora_x_input STEPS -- PROGRAM ARGS...\n";
    return kCannotDrive;
  }
  std::ifstream steps(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!steps || !display) {
    std::cerr << "selvora_x_input: " << (steps ? "no X display" : "cannot read the steps") << "\n";
    return kCannotDrive;
  }
  XSetErrorHandler(ignore_x_errors);
  const pid_t book = fork();
  if (book == 0) {
    execv(argv[3], argv + 3);
    _exit(127);
  }
  Window window = 0;
  for (int tries = 0; tries < 1000 && !(window = find_window(display, "Selvora")); ++tries)
    sleep_ms(10);
  if (!window) {
    std::cerr << "selvora_x_input: the book's window never showed\n";
    kill(book, SIGTERM);
    book_status(book);
    return kCannotDrive;
  }
  Driver driver(display, window);
  std::string line;
  for (int n = 1; std::getline(steps, line); ++n) {
    const std::string body = line.substr(0, line.find('#'));
    if (body.find_first_not_of(" \t") == std::string::npos) continue;
    if (!driver.step(body)) {
      std::cerr << "selvora_x_input: line " << n << ": not a step: " << line << "\n";
      kill(book, SIGTERM);
      book_status(book);
      return kCannotDrive;
    }
  }
  const int status = book_status(book, [&driver] { driver.step("close"); });
  XCloseDisplay(display);
  return status;
}
