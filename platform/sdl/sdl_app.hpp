#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/fields.hpp"
#include "runtime/library.hpp"
#include "runtime/script/script.hpp"

namespace selvora {
class Stage;
}

namespace selvora::sdl {

class RecordingFile;

/// A run of the book on the device.
struct DeviceRun {
  const Library& library;
  const Behaviours& behaviours;
  std::function<std::unique_ptr<Fields>(Stage&)> make_fields;
  std::filesystem::path content;  ///< art in content/art, sounds in content/sounds/sounds.json
  std::string data_dir;           ///< empty: the per-user folder of SDL_GetPrefPath
  /// A scenario's lines: those before `start` stand over the device's facts, the rest play in
  /// real time.
  std::vector<Command> script;
  /// A scripted run: the window closes at the script's end. Else the book plays until closed.
  bool close_at_end = false;
  std::ostream* trace = nullptr;  ///< where the trace goes, if anywhere
  /// When the program started, for the log line that says how long the first frame took.
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
  /// Where the session is recorded as a script that plays back the same headless, if anywhere.
  /// While recording, pages are shown offline and the book hears sound positions on its own
  /// clock, as in a headless run.
  RecordingFile* record = nullptr;
  /// Where the book still loads while the window opens: whether `library` and `behaviours`
  /// loaded (false: the run ends with status 2). Not valid: they are loaded already.
  std::shared_future<bool> book_loaded = {};
  /// Where play may move next from where it stands (scenes or labels of the main timeline), as
  /// the book knows it: their art is rasterized ahead. Empty: only the main timeline's order.
  std::function<std::vector<std::string>(Stage&)> places_ahead = {};
  std::filesystem::path icon = {};  ///< the window's icon, an SVG; none if empty
  std::string web_module = {};      ///< the web view's GTK module; empty: the one built
};

/// What a run did, for benchmarks.
struct DeviceReport {
  double first_frame_ms = -1;  ///< from the program's launch to the first frame with art shown
  std::vector<double> frames_drawn_ms;  ///< when each frame was drawn, in ms of the book's clock
  std::vector<double> wakeups_ms;       ///< when the loop woke, in ms of the book's clock
  std::string renderer;                 ///< "opengl", "software" ...
  /// The real time the book's clock stood still through, taken for the process being stopped:
  /// the frames of that time never ran.
  double stalled_ms = 0;
  /// Hears each frame the window has just shown, with the stage that drew it and the window's
  /// size.
  std::function<void(const Stage&, int width, int height)> shown;
  /// For each touch that started a sound, but the last: from the touch event's timestamp to the
  /// first sample leaving the mixer, plus what the device held queued ahead of it.
  std::vector<double> touch_to_sound_ms;
};

/// A first window for a screen of `width` x `height` pixels: its proportions, as large as fits
/// in nine tenths of the `usable_width` x `usable_height` desktop.
struct WindowSize {
  int width, height;
};
WindowSize first_window_size(int width, int height, int usable_width, int usable_height);

/// Plays the book in a window: the whole design area scaled uniformly and letterboxed, F11 for
/// full screen, the real clock, the mouse or the first finger, the accelerometer, focus, the back
/// key (its default closes the window). Returns the exit status: 0, or the script's 1 or 2.
int run_on_device(const DeviceRun& run, DeviceReport* report = nullptr);

}  // namespace selvora::sdl
