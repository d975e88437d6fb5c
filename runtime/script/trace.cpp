/*
 * Turns each event into words and passes them to line(), which stamps them with the clock's time
 * and writes them out.
 */
#include "runtime/script/trace.hpp"

#include <cmath>

#include "runtime/value.hpp"

namespace selvora {

void Trace::line(const std::string& event) {
  // The 1e-9 lifts a time that rounding left just below a whole millisecond: 99.9999999999 is
  // written as 100, 99.5 as 99.
  out_ << static_cast<long long>(std::floor(clock_.now() + 1e-9)) << ' ' << event << '\n';
}

void Trace::scene(int scene_frame, const std::string& name) {
  line("scene " + std::to_string(scene_frame) + " " + name);
}

void Trace::fps(double rate) {
  line("fps " + to_text(rate));
}

void Trace::sound(const std::string& asset, double from_ms, int loops) {
  line("sound " + asset + " " + to_text(from_ms) + " " + std::to_string(loops));
}

void Trace::volume(double gain) {
  line("volume " + to_text(gain));
}

void Trace::save(const std::string& store, const std::string& values) {
  line("save " + store + (values.empty() ? "" : " " + values));
}

}  // namespace selvora
