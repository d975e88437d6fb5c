#include "platform/sdl/window_script.hpp"

#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "platform/sdl/device_facts.hpp"
#include "runtime/headless/headless_web.hpp"
#include "runtime/stage.hpp"
#include "runtime/stores.hpp"

namespace selvora::sdl {

namespace {

struct Failure {
  int status;
  std::string message;
};

double number(const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v))
    throw Failure{2, "bad number '" + s + "'"};
  return v;
}

double num(const Command& c, std::size_t i) {
  return number(c.args.at(i));
}

bool valid_store_name(const std::string& s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
  return true;
}

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::string at_line(const Command& c, const std::string& text) {
  return "line " + std::to_string(c.line) + ": " + text;
}

void apply_setup(const Command& c, ScriptSetup& setup) {
  const std::string& a = c.args.empty() ? "" : c.args[0];
  if (c.verb == "device") {
    if (!parse_screen(a, setup.device)) throw Failure{2, "bad device '" + a + "' (want WxH@DPI)"};
  } else if (c.verb == "lang") {
    setup.device.preferred_languages.clear();
    std::istringstream in(a);
    for (std::string tag; std::getline(in, tag, ',');)
      if (!trim(tag).empty()) setup.device.preferred_languages.push_back(trim(tag));
  } else if (c.verb == "syslang") {
    setup.device.system_language = a;
  } else if (c.verb == "platform") {
    setup.device.manufacturer = a;
  } else if (c.verb == "seed") {
    setup.seed = static_cast<uint64_t>(num(c, 0));
  } else if (c.verb == "net") {
    if (a != "on" && a != "off") throw Failure{2, "net takes on or off"};
    setup.network = a == "on";
  } else if (c.verb == "set store") {
    if (!valid_store_name(c.args[0])) throw Failure{2, "bad store name '" + c.args[0] + "'"};
    setup.stores.emplace_back(c.args[0], c.args[1], num(c, 2));
  }
}

bool is_setup(const std::string& verb) {
  static const std::set<std::string> setup{"device", "lang", "syslang",  "platform",
                                           "seed",   "net",  "set store"};
  return setup.count(verb) > 0;
}

}  // namespace

bool take_setup(std::vector<Command>& script, ScriptSetup& setup, std::string& error) {
  std::vector<Command> rest;
  bool begun = false;
  for (const Command& c : script) {
    try {
      if (is_setup(c.verb)) {
        if (begun) throw Failure{2, c.verb + " must come before start"};
        apply_setup(c, setup);
      } else if (c.verb == "start") {
        if (begun) throw Failure{2, "start given twice"};
        begun = true;
      } else {
        begun = true;
        rest.push_back(c);
      }
    } catch (const Failure& f) {
      error = at_line(c, f.message);
      return false;
    }
  }
  script = std::move(rest);
  return true;
}

WindowScript::WindowScript(std::vector<Command> commands, Hooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

double WindowScript::next_due_ms(const Stage& stage) const {
  if (finished_) return std::numeric_limits<double>::infinity();
  if (!pending_.empty()) return pending_.front().at_ms;
  if (until_tick_) return stage.next_frame_ms();
  return due_ms_;
}

void WindowScript::play_due(Stage& stage, double now_ms) {
  const Command* at = nullptr;
  try {
    while (!finished_) {
      if (!pending_.empty()) {
        if (pending_.front().at_ms > now_ms) return;
        const Timed step = std::move(pending_.front());
        pending_.pop_front();
        stage.advance_to(step.at_ms);
        step.fn();
        continue;
      }
      if (until_tick_) {
        while (stage.current_tick() < *until_tick_ && stage.next_frame_ms() <= now_ms)
          stage.advance_to(stage.next_frame_ms());
        if (stage.current_tick() < *until_tick_) return;
        until_tick_.reset();
        due_ms_ = stage.clock().now();
      }
      if (due_ms_ > now_ms) return;
      stage.advance_to(due_ms_);
      if (next_ == commands_.size()) {
        finished_ = true;
        return;
      }
      at = &commands_[next_++];
      run(stage, *at);
    }
  } catch (const Failure& f) {
    finished_ = true;
    status_ = f.status;
    message_ = at ? at_line(*at, f.message) : f.message;
  }
}

void WindowScript::run(Stage& s, const Command& c) {
  const auto& v = c.verb;
  auto centre = [&](const std::string& name) {
    Clip* clip = s.find(name);
    if (!clip) throw Failure{2, "object not found: " + name};
    const Rect r = s.bounds(*clip);
    if (r.empty()) throw Failure{2, "object has no area to touch: " + name};
    return Point{r.x + r.w / 2, r.y + r.h / 2};
  };
  if (v == "wait") {
    const double ms = num(c, 0);
    if (ms < 0) throw Failure{2, "wait takes a time of 0 or more"};
    due_ms_ += ms;
  } else if (v == "frames") {
    until_tick_ = s.current_tick() + static_cast<uint64_t>(std::max(0.0, num(c, 0)));
  } else if (v == "down") {
    s.press({num(c, 0), num(c, 1)});
  } else if (v == "move") {
    s.move({num(c, 0), num(c, 1)});
  } else if (v == "up") {
    s.release({num(c, 0), num(c, 1)});
  } else if (v == "drag") {
    std::istringstream in(c.args[4]);
    std::string ms_text, steps_text, extra;
    in >> ms_text >> steps_text >> extra;
    const double ms = number(ms_text), steps = steps_text.empty() ? 10 : number(steps_text);
    if (!extra.empty() || steps < 1 || ms < 0)
      throw Failure{2, "bad drag timing '" + c.args[4] + "'"};
    const Point a{num(c, 0), num(c, 1)}, b{num(c, 2), num(c, 3)};
    s.press(a);
    const int n = static_cast<int>(steps);
    for (int i = 1; i <= n; ++i) {
      const Point p{a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n};
      pending_.push_back({due_ms_ + ms * i / n, [&s, p] { s.move(p); }});
    }
    pending_.push_back({due_ms_ + ms, [&s, b] { s.release(b); }});
    due_ms_ += ms;
  } else if (v == "tap") {
    const Point p = centre(c.args[0]);
    s.press(p);
    s.release(p);
  } else if (v == "press") {
    s.press(centre(c.args[0]));
  } else if (v == "swipe") {
    const std::string& d = c.args[0];
    if (d == "up")
      s.swipe(0, -1);
    else if (d == "down")
      s.swipe(0, 1);
    else if (d == "left")
      s.swipe(-1, 0);
    else if (d == "right")
      s.swipe(1, 0);
    else
      throw Failure{2, "swipe takes up, down, left or right"};
  } else if (v == "pan") {
    const double dx = num(c, 0), dy = num(c, 1);
    s.pan(0, 0, PanPhase::begin);
    s.pan(dx, dy, PanPhase::update);
    s.pan(0, 0, PanPhase::end);
  } else if (v == "accel") {
    s.accelerometer(num(c, 0), num(c, 1), num(c, 2));
  } else if (v == "focus") {
    if (c.args[0] == "lost")
      s.focus_lost();
    else if (c.args[0] == "back")
      s.focus_back();
    else
      throw Failure{2, "focus takes lost or back"};
  } else if (v == "key") {
    if (c.args[0] != "back") throw Failure{2, "unknown key '" + c.args[0] + "'"};
    s.key("back");
  } else if (v == "set field") {
    if (!s.fields() || !s.fields()->set(c.args[0], c.args[1]))
      throw Failure{2, "cannot set field " + c.args[0] + " to '" + c.args[1] + "'"};
  } else if (v == "show field") {
    const auto value = s.fields() ? s.fields()->get(c.args[0]) : std::nullopt;
    if (!value) throw Failure{2, "no field " + c.args[0]};
    if (hooks_.trace_line) hooks_.trace_line("field " + c.args[0] + " " + to_text(*value));
  } else if (v == "goto") {
    const std::string& rest = c.args[0];
    const Symbol& main = s.main().symbol();
    if (main.scene_named(rest)) {
      s.main().goto_and_play(rest, 1);
    } else {
      const auto sp = rest.find_last_of(' ');
      if (sp == std::string::npos || !main.scene_named(rest.substr(0, sp)))
        throw Failure{2, "no scene " + rest};
      s.main().goto_and_play(rest.substr(0, sp), static_cast<int>(number(rest.substr(sp + 1))));
    }
  } else if (v == "web go") {
    if (!hooks_.web || !hooks_.web->go(c.args[0])) throw Failure{2, "no web page is shown"};
  } else if (v == "shot") {
    if (!hooks_.shot) throw Failure{2, "shot: this run draws nothing"};
    const std::string error = hooks_.shot(c.args[0]);
    if (!error.empty()) throw Failure{2, "shot: could not write " + c.args[0] + ": " + error};
  } else if (v.rfind("expect ", 0) == 0) {
    expect(s, c);
  } else {
    throw Failure{2, v + " must come before start"};
  }
}

void WindowScript::expect(Stage& s, const Command& c) {
  const auto& v = c.verb;
  std::string failed;
  if (v == "expect scene") {
    const std::string have = s.main().current_scene();
    if (have != c.args[0]) failed = "scene is " + have;
  } else if (v == "expect frame") {
    if (s.main().current_frame() != static_cast<int>(num(c, 0)))
      failed = "frame is " + std::to_string(s.main().current_frame());
  } else if (v == "expect field") {
    const auto value = s.fields() ? s.fields()->get(c.args[0]) : std::nullopt;
    if (!value) throw Failure{2, "no field " + c.args[0]};
    if (!matches(*value, c.args[1])) failed = "value is " + to_text(*value);
  } else if (v == "expect store") {
    if (!valid_store_name(c.args[0])) throw Failure{2, "bad store name '" + c.args[0] + "'"};
    EventSink quiet;
    const Store device(c.args[0], hooks_.data_dir + "/" + c.args[0] + ".store", quiet);
    const auto have = device.get(c.args[1]);
    const bool ok = c.args[2] == "absent" ? !have : (have && matches(*have, c.args[2]));
    if (!ok) failed = "value is " + (have ? to_text(*have) : std::string("absent"));
  } else if (v == "expect visible") {
    if (!s.find(c.args[0])) failed = "not visible";
  } else if (v == "expect hidden") {
    if (s.find(c.args[0])) failed = "visible";
  } else if (v == "expect sound" || v == "expect silent") {
    if (!hooks_.sounding) throw Failure{2, v + ": this run hears no sound"};
    const bool sounding = hooks_.sounding(c.args[0]);
    if (v == "expect sound" && !sounding) failed = "not sounding";
    if (v == "expect silent" && sounding) failed = "sounding";
  } else {
    throw Failure{2, "unknown expectation " + v};
  }
  if (failed.empty()) return;
  std::string text = v;
  for (const auto& a : c.args) text += " " + a;
  text += ": " + failed;
  if (hooks_.trace_line) hooks_.trace_line("fail " + std::to_string(c.line) + " " + text);
  throw Failure{1, text};
}

}  // namespace selvora::sdl
