/*
 * Turns a live session into script lines while passing its input on to the book. begin() writes
 * the state the book starts from, each input then goes out as a line before the book receives it,
 * and end() closes the script. Inputs share one path: a held move is handed over first, then a
 * wait covers the stage clock's progress since the last one, then the command follows. The caller
 * must announce every advance through before_advance(), or a held move would reach the book late.
 */
#include "platform/sdl/session_recorder.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "runtime/event_sink.hpp"
#include "runtime/script/script.hpp"
#include "runtime/stage.hpp"
#include "runtime/stores.hpp"

namespace selvora::sdl {

namespace {

std::string point_text(Point p) {
  return exact_number(p.x) + " " + exact_number(p.y);
}

std::string joined(const std::vector<std::string>& tags) {
  std::string out;
  for (const auto& t : tags) out += (out.empty() ? "" : ",") + t;
  return out;
}

std::string utc_date(std::time_t now) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc) ? text : "";
}

}  // namespace

// The shortest form of a double fits well within 32 characters, so the "0" is only a fallback.
std::string exact_number(double v) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v);
  return error == std::errc() ? std::string(text, end) : "0";
}

void SessionRecorder::begin(const ScriptSetup& setup, uint64_t seed, const std::string& data_dir,
                            std::time_t now) {
  const DeviceInfo& d = setup.device;
  const std::string screen = std::to_string(d.screen_width) + "x" +
                             std::to_string(d.screen_height) + "@" + exact_number(d.dpi);
  line(std::string(kRecordingBegins) + " in the window on " + utc_date(now) + ".");
  const std::string languages =
      d.preferred_languages.empty() ? "none named" : joined(d.preferred_languages);
  line("# Device: " + screen + ", " + d.manufacturer + "; languages " + languages +
       ", system language " + d.system_language + ".");
  line("# Play it back with: selvora --headless --script FILE --trace -");
  line("device " + screen);
  // A device that names no language is written as an empty list, which reads back as one.
  line("lang " + (d.preferred_languages.empty() ? "," : joined(d.preferred_languages)));
  if (!d.system_language.empty()) line("syslang " + d.system_language);
  if (!d.manufacturer.empty()) line("platform " + d.manufacturer);
  line("seed " + std::to_string(seed));
  line("net off  # pages were shown offline while recording");
  // The stores as the book finds them at launch, in the order of their names.
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code given, a directory that cannot be opened yields no entries instead of
  // throwing, and the script simply has no store lines.
  for (const auto& entry : std::filesystem::directory_iterator(data_dir, error))
    if (entry.path().extension() == ".store") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  EventSink quiet;
  for (const auto& file : files) {
    const Store store(file.stem().string(), file.string(), quiet);
    for (const auto& [key, value] : store.values())
      line("set store " + store.name() + " " + key + " " + exact_number(value));
  }
  line("start");
}

void SessionRecorder::before_advance(double now_ms) {
  // With a frame due at 116 and a timer at 110, advancing to 112 hands the move over, while
  // advancing to 105 keeps holding it. This happens before the clock moves on, so the wait written
  // is that of the present time.
  if (held_move_ && std::min(stage_.next_frame_ms(), stage_.clock().next_due()) <= now_ms)
    hand_over_move();
}

// A move still held here is neither written nor handed over, so script and book still agree.
void SessionRecorder::end() {
  wait_until_now();
  line(std::string(kRecordingEnds));
}

void SessionRecorder::press(Point p) {
  // The held move came before this press, so it goes first; the other inputs keep the same order,
  // or a playback would press at a stale position.
  hand_over_move();
  write_at_now("down " + point_text(p));
  book_.press(p);
}

void SessionRecorder::release(Point p) {
  hand_over_move();
  write_at_now("up " + point_text(p));
  book_.release(p);
}

void SessionRecorder::accelerometer(double x, double y, double z) {
  hand_over_move();
  write_at_now("accel " + exact_number(x) + " " + exact_number(y) + " " + exact_number(z));
  book_.accelerometer(x, y, z);
}

void SessionRecorder::focus_lost() {
  hand_over_move();
  write_at_now("focus lost");
  book_.focus_lost();
}

void SessionRecorder::focus_back() {
  hand_over_move();
  write_at_now("focus back");
  book_.focus_back();
}

void SessionRecorder::key(const std::string& key) {
  hand_over_move();
  write_at_now("key " + key);
  book_.key(key);
}

void SessionRecorder::hand_over_move() {
  if (!held_move_) return;
  const Point p = *held_move_;
  held_move_.reset();
  write_at_now("move " + point_text(p));
  book_.move(p);
}

// The book has played up to its clock's present time and nothing beyond: a headless run that
// waits until then and gives the input there gives it between the same two frames.
void SessionRecorder::write_at_now(const std::string& command) {
  wait_until_now();
  line(command);
}

void SessionRecorder::wait_until_now() {
  const double now = stage_.clock().now();
  // If the waits have reached 100 and the clock stands at 116.5, this writes "wait 16.5"; a second
  // input at the same moment adds no wait.
  if (now > written_ms_) line("wait " + exact_number(now - written_ms_));
  written_ms_ = now;
}

void SessionRecorder::line(const std::string& text) {
  out_(text);
}

}  // namespace selvora::sdl
