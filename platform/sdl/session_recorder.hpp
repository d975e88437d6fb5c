#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "platform/sdl/device_input.hpp"
#include "runtime/script/setup.hpp"

namespace selvora {
class Stage;
}

namespace selvora::sdl {

/// Writes a session on the device as a scenario script that a headless run plays back the same:
/// the device's facts, the seed and the stores the book is launched with, then every input the
/// book receives, each after a `wait` that brings the virtual clock to the moment of the book's
/// own clock at which the book received it.
///
/// It stands between the device's input and the book. A move is held back until the book is
/// about to run a frame or a timer, or another input comes, and is handed over then: the book sees
/// at most one move per frame, and the script holds exactly the moves the book saw.
class SessionRecorder final : public InputTarget {
 public:
  /// Each line of the script, without its end, goes to `out`.
  using Lines = std::function<void(const std::string&)>;
  SessionRecorder(Lines out, Stage& stage, InputTarget& book)
      : out_(std::move(out)), stage_(stage), book_(book) {}

  /// The note at the top (the date `now`, the device, its languages) and the lines before
  /// `start`: the device's facts from `setup`, the random source's `seed`, and the values of the
  /// stores in `data_dir`.
  void begin(const ScriptSetup& setup, uint64_t seed, const std::string& data_dir, std::time_t now);
  /// To be called before the book is played on to `now_ms`: hands over the held move if a frame or
  /// a timer falls due by then.
  void before_advance(double now_ms);
  /// True while a move waits for the next frame or timer.
  bool holds_move() const { return held_move_.has_value(); }
  /// A last wait up to the book's present time, so that the playback runs as long as the
  /// session, and the line that ends every recording (without it, a playback says it is cut).
  void end();

  void press(Point p) override;
  void move(Point p) override { held_move_ = p; }
  void release(Point p) override;
  void accelerometer(double x, double y, double z) override;
  void focus_lost() override;
  void focus_back() override;
  void key(const std::string& key) override;

 private:
  void write_at_now(const std::string& command);
  void wait_until_now();
  void line(const std::string& text);
  void hand_over_move();

  Lines out_;
  Stage& stage_;
  InputTarget& book_;
  double written_ms_ = 0;  // the book's time that the script's waits have reached
  std::optional<Point> held_move_;
};

/// A number as the shortest text that reads back as the same double.
std::string exact_number(double v);

}  // namespace selvora::sdl
