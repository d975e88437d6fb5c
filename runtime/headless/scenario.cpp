#include "runtime/headless/scenario.hpp"

#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

#include "runtime/headless/headless_sound.hpp"
#include "runtime/headless/headless_web.hpp"
#include "runtime/headless/trace.hpp"
#include "runtime/stage.hpp"

namespace selvora {

namespace {

// Each verb with the number of its arguments; the last takes the rest of the line.
// -1 after a count: that many or one more (an optional trailing argument, told apart below).
const std::map<std::string, int>& verbs() {
  static const std::map<std::string, int> v{
      {"device", 1},
      {"lang", 1},
      {"syslang", 1},
      {"platform", 1},
      {"seed", 1},
      {"net", 1},
      {"set store", 3},
      {"start", 0},
      {"wait", 1},
      {"frames", 1},
      {"down", 2},
      {"move", 2},
      {"up", 2},
      {"drag", 5},
      {"tap", 1},
      {"press", 1},
      {"swipe", 1},
      {"pan", 2},
      {"accel", 3},
      {"focus", 1},
      {"key", 1},
      {"set field", 2},
      {"goto", 1},
      {"show field", 1},
      {"web go", 1},
      {"shot", 1},
      {"expect scene", 1},
      {"expect frame", 1},
      {"expect field", 2},
      {"expect store", 3},
      {"expect visible", 1},
      {"expect hidden", 1},
      {"expect sound", 1},
      {"expect silent", 1},
  };
  return v;
}

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Splits `rest` into `n` arguments, the last taking what remains.
bool split(const std::string& rest, int n, std::vector<std::string>& out) {
  std::istringstream in(rest);
  for (int i = 0; i + 1 < n; ++i) {
    std::string a;
    if (!(in >> a)) return false;
    out.push_back(a);
  }
  if (n == 0) return trim(rest).empty();
  std::string last;
  std::getline(in, last);
  last = trim(last);
  if (last.empty()) return false;
  out.push_back(last);
  return true;
}

struct Failure {
  int status;
  std::string message;
};

bool number(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

bool valid_store_name(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

class Runner {
 public:
  Runner(const Book& book, const std::string& data_dir, std::ostream& trace)
      : book_(book), data_dir_(data_dir), trace_(trace, clock_) {}

  // Returns 0, or the exit status with `failure` set.
  int run(const std::vector<Command>& script, Failure& failure);

 private:
  double num(const Command& c, size_t i) {
    double v = 0;
    if (!number(c.args.at(i), v)) throw Failure{2, "bad number '" + c.args[i] + "'"};
    return v;
  }
  void before_start(const Command& c);
  void launch();
  void step(const Command& c);
  void expect(const Command& c);
  void fail(const Command& c, const std::string& text) {
    trace_.line("fail " + std::to_string(c.line) + " " + text);
    throw Failure{1, text};
  }
  Clip& object(const std::string& name) {
    Clip* c = stage_->find(name);
    if (!c) throw Failure{2, "object not found: " + name};
    return *c;
  }
  Point centre(const std::string& name) {
    const Rect r = stage_->bounds(object(name));
    if (r.empty()) throw Failure{2, "object has no area to touch: " + name};
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  const Book& book_;
  std::string data_dir_;
  Clock clock_;
  Trace trace_;
  DeviceInfo device_;
  uint64_t seed_ = 1;
  bool net_ = false;
  std::vector<std::tuple<std::string, std::string, double>> preset_;
  std::unique_ptr<Stores> stores_;
  std::unique_ptr<HeadlessSound> sound_;
  std::unique_ptr<HeadlessWeb> web_;
  std::unique_ptr<HeadlessOutside> outside_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Fields> fields_;
};

void Runner::before_start(const Command& c) {
  const std::string& a = c.args.empty() ? "" : c.args[0];
  if (c.verb == "device") {
    int w = 0, h = 0;
    double dpi = 0;
    char x = 0, at = 0;
    std::istringstream in(a);
    if (!(in >> w >> x >> h >> at >> dpi) || x != 'x' || at != '@' || w <= 0 || h <= 0 || dpi <= 0)
      throw Failure{2, "bad device '" + a + "' (want WxH@DPI)"};
    device_.screen_width = w;
    device_.screen_height = h;
    device_.dpi = dpi;
  } else if (c.verb == "lang") {
    device_.preferred_languages.clear();
    std::istringstream in(a);
    for (std::string tag; std::getline(in, tag, ',');)
      if (!trim(tag).empty()) device_.preferred_languages.push_back(trim(tag));
  } else if (c.verb == "syslang") {
    device_.system_language = a;
  } else if (c.verb == "platform") {
    device_.manufacturer = a;
  } else if (c.verb == "seed") {
    seed_ = static_cast<uint64_t>(num(c, 0));
  } else if (c.verb == "net") {
    if (a != "on" && a != "off") throw Failure{2, "net takes on or off"};
    net_ = a == "on";
  } else if (c.verb == "set store") {
    if (!valid_store_name(c.args[0])) throw Failure{2, "bad store name '" + c.args[0] + "'"};
    preset_.emplace_back(c.args[0], c.args[1], num(c, 2));
  }
}

void Runner::launch() {
  stores_ = std::make_unique<Stores>(data_dir_, trace_);
  if (!preset_.empty()) {
    // Values already on the device before launch are written without a trace line.
    EventSink quiet;
    Stores device(data_dir_, quiet);
    for (const auto& [store, key, value] : preset_) device.open(store).set(key, value);
    device.flush();
  }
  sound_ = std::make_unique<HeadlessSound>(book_.library, clock_, trace_);
  web_ = std::make_unique<HeadlessWeb>(trace_);
  web_->set_network(net_);
  outside_ = std::make_unique<HeadlessOutside>(trace_);
  Services services{clock_, *sound_, *web_, *outside_, *stores_, trace_, device_};
  stage_ = std::make_unique<Stage>(book_.library, book_.behaviours, services);
  stage_->random().seed(seed_);
  stage_->set_back_default([this] { stage_->log("back key: the app would close"); });
  if (book_.make_fields) fields_ = book_.make_fields(*stage_);
  stage_->set_fields(fields_.get());
  stage_->start();
}

void Runner::step(const Command& c) {
  Stage& s = *stage_;
  const auto& v = c.verb;
  const double now = s.clock().now();
  if (v == "wait") {
    const double ms = num(c, 0);
    if (ms < 0) throw Failure{2, "wait takes a time of 0 or more"};
    s.advance_to(now + ms);
  } else if (v == "frames") {
    s.run_frames(static_cast<int>(num(c, 0)));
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
    double ms = 0, steps = 10;
    if (!number(ms_text, ms) || (!steps_text.empty() && !number(steps_text, steps)) ||
        !extra.empty() || steps < 1 || ms < 0)
      throw Failure{2, "bad drag timing '" + c.args[4] + "'"};
    const Point a{num(c, 0), num(c, 1)}, b{num(c, 2), num(c, 3)};
    s.press(a);
    const int n = static_cast<int>(steps);
    for (int i = 1; i <= n; ++i) {
      s.advance_to(now + ms * i / n);
      s.move({a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
    }
    s.release(b);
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
    if (!fields_ || !fields_->set(c.args[0], c.args[1]))
      throw Failure{2, "cannot set field " + c.args[0] + " to '" + c.args[1] + "'"};
  } else if (v == "show field") {
    const auto value = fields_ ? fields_->get(c.args[0]) : std::nullopt;
    if (!value) throw Failure{2, "no field " + c.args[0]};
    trace_.line("field " + c.args[0] + " " + to_text(*value));
  } else if (v == "goto") {
    const std::string& rest = c.args[0];
    const Symbol& main = s.main().symbol();
    int frame = 1;
    std::string scene = rest;
    if (!main.scene_named(rest)) {
      const auto sp = rest.find_last_of(' ');
      double f = 0;
      if (sp == std::string::npos || !number(rest.substr(sp + 1), f) ||
          !main.scene_named(rest.substr(0, sp)))
        throw Failure{2, "no scene " + rest};
      scene = rest.substr(0, sp);
      frame = static_cast<int>(f);
    }
    s.main().goto_and_play(scene, frame);
  } else if (v == "web go") {
    if (!web_->go(c.args[0])) throw Failure{2, "no web page is shown"};
  } else if (v == "shot") {
    if (!book_.shot) throw Failure{2, "shot: this build draws nothing"};
    if (!book_.shot(s, c.args[0])) throw Failure{2, "shot: could not write " + c.args[0]};
  } else if (v.rfind("expect ", 0) == 0) {
    expect(c);
  } else {
    throw Failure{2, v + " must come before start"};
  }
}

void Runner::expect(const Command& c) {
  Stage& s = *stage_;
  const auto& v = c.verb;
  if (v == "expect scene") {
    const std::string have = s.main().current_scene();
    if (have != c.args[0]) fail(c, "expect scene " + c.args[0] + ": scene is " + have);
  } else if (v == "expect frame") {
    const int want = static_cast<int>(num(c, 0));
    if (s.main().current_frame() != want)
      fail(c,
           "expect frame " + c.args[0] + ": frame is " + std::to_string(s.main().current_frame()));
  } else if (v == "expect field") {
    const auto value = fields_ ? fields_->get(c.args[0]) : std::nullopt;
    if (!value) throw Failure{2, "no field " + c.args[0]};
    if (!matches(*value, c.args[1]))
      fail(c, "expect field " + c.args[0] + " " + c.args[1] + ": value is " + to_text(*value));
  } else if (v == "expect store") {
    if (!valid_store_name(c.args[0])) throw Failure{2, "bad store name '" + c.args[0] + "'"};
    EventSink quiet;
    Store device(c.args[0], data_dir_ + "/" + c.args[0] + ".store", quiet);
    const auto have = device.get(c.args[1]);
    const std::string shown = have ? to_text(*have) : "absent";
    const bool ok = c.args[2] == "absent" ? !have : (have && matches(*have, c.args[2]));
    if (!ok)
      fail(c,
           "expect store " + c.args[0] + " " + c.args[1] + " " + c.args[2] + ": value is " + shown);
  } else if (v == "expect visible") {
    if (!s.find(c.args[0])) fail(c, "expect visible " + c.args[0] + ": not visible");
  } else if (v == "expect hidden") {
    if (s.find(c.args[0])) fail(c, "expect hidden " + c.args[0] + ": visible");
  } else if (v == "expect sound") {
    if (!sound_->sounding(c.args[0])) fail(c, "expect sound " + c.args[0] + ": not sounding");
  } else if (v == "expect silent") {
    if (sound_->sounding(c.args[0])) fail(c, "expect silent " + c.args[0] + ": sounding");
  }
}

int Runner::run(const std::vector<Command>& script, Failure& failure) {
  const Command* at = nullptr;
  try {
    for (const Command& c : script) {
      at = &c;
      const bool setup = c.verb == "device" || c.verb == "lang" || c.verb == "syslang" ||
                         c.verb == "platform" || c.verb == "seed" || c.verb == "net" ||
                         c.verb == "set store";
      if (setup) {
        if (stage_) throw Failure{2, c.verb + " must come before start"};
        before_start(c);
        continue;
      }
      if (c.verb == "start") {
        if (stage_) throw Failure{2, "start given twice"};
        launch();
        continue;
      }
      if (!stage_) launch();
      step(c);
    }
    if (!stage_) launch();
    stores_->flush();
    return 0;
  } catch (const Failure& f) {
    failure = f;
    if (at) failure.message = "line " + std::to_string(at->line) + ": " + f.message;
    if (stores_ && f.status == 1) stores_->flush();
    return f.status;
  }
}

}  // namespace

bool parse_script(const std::string& text, std::vector<Command>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    const auto hash = raw.find('#');
    const std::string body = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
    if (body.empty()) continue;
    std::istringstream words(body);
    std::string first, second;
    words >> first >> second;
    std::string verb = first;
    auto it = verbs().find(first + " " + second);
    if (it != verbs().end())
      verb = first + " " + second;
    else
      it = verbs().find(first);
    if (it == verbs().end()) {
      error = "line " + std::to_string(line) + ": unknown command '" + first + "'";
      return false;
    }
    const std::string rest =
        trim(body.substr(std::min(body.size(), body.find(verb) + verb.size())));
    Command c{line, verb, {}};
    if (!split(rest, it->second, c.args)) {
      error = "line " + std::to_string(line) + ": " + verb + " takes " +
              std::to_string(it->second) + " argument" + (it->second == 1 ? "" : "s");
      return false;
    }
    out.push_back(std::move(c));
  }
  return true;
}

int run_scenario(const std::vector<Command>& script, const Book& book, const std::string& data_dir,
                 std::ostream& trace, std::ostream& errors) {
  Runner runner(book, data_dir, trace);
  Failure failure{0, ""};
  const int status = runner.run(script, failure);
  if (status == 2) errors << "selvora: script " << failure.message << "\n";
  if (status == 1) errors << "selvora: script " << failure.message << "\n";
  return status;
}

}  // namespace selvora
