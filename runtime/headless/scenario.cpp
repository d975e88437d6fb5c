#include "runtime/headless/scenario.hpp"

#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

#include "runtime/headless/headless_sound.hpp"
#include "runtime/headless/headless_web.hpp"
#include "runtime/headless/script_actions.hpp"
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
      {"expect whole", 1},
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

class Runner {
 public:
  Runner(const Book& book, const std::string& data_dir, std::ostream& trace)
      : book_(book), data_dir_(data_dir), trace_(trace, clock_) {}

  // Returns 0, or the exit status with `failure` set.
  int run(std::vector<Command> script, ScriptFailure& failure);

 private:
  void launch(const ScriptSetup& setup);
  void step(const Command& c);

  const Book& book_;
  std::string data_dir_;
  Clock clock_;
  Trace trace_;
  std::unique_ptr<Stores> stores_;
  std::unique_ptr<HeadlessSound> sound_;
  std::unique_ptr<HeadlessWeb> web_;
  std::unique_ptr<HeadlessOutside> outside_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Fields> fields_;
  ScriptHooks hooks_;
};

void Runner::launch(const ScriptSetup& setup) {
  if (!setup.stores.empty()) {
    // Values already on the device before launch are written without a trace line.
    EventSink quiet;
    Stores device(data_dir_, quiet);
    for (const auto& [store, key, value] : setup.stores) device.open(store).set(key, value);
    device.flush();
  }
  stores_ = std::make_unique<Stores>(data_dir_, trace_);
  sound_ = std::make_unique<HeadlessSound>(book_.library, clock_, trace_);
  web_ = std::make_unique<HeadlessWeb>(trace_);
  web_->set_network(setup.network);
  outside_ = std::make_unique<HeadlessOutside>(trace_);
  Services services{clock_, *sound_, *web_, *outside_, *stores_, trace_, setup.device};
  stage_ = std::make_unique<Stage>(book_.library, book_.behaviours, services);
  stage_->random().seed(setup.seed.value_or(1));
  stage_->set_back_default([this] { stage_->log("back key: the app would close"); });
  if (book_.make_fields) fields_ = book_.make_fields(*stage_);
  stage_->set_fields(fields_.get());
  hooks_.web = web_.get();
  hooks_.data_dir = data_dir_;
  hooks_.trace_line = [this](const std::string& line) { trace_.line(line); };
  if (book_.shot)
    hooks_.shot = [this](const std::string& file) { return book_.shot(*stage_, file); };
  hooks_.sounding = [this](const std::string& asset) { return sound_->sounding(asset); };
  stage_->start();
}

// The timed commands run on the virtual clock; the rest take no time.
void Runner::step(const Command& c) {
  Stage& s = *stage_;
  const double now = s.clock().now();
  if (c.verb == "wait") {
    s.advance_to(now + script_number(c, 0, 0, kLongestWaitMs));
  } else if (c.verb == "frames") {
    s.run_frames(static_cast<int>(script_number(c, 0, 0, kMostSteps)));
  } else if (c.verb == "drag") {
    const DragTiming timing = drag_timing(c);
    const Point a{script_number(c, 0), script_number(c, 1)};
    const Point b{script_number(c, 2), script_number(c, 3)};
    s.press(a);
    const int n = timing.steps;
    for (int i = 1; i <= n; ++i) {
      s.advance_to(now + timing.ms * i / n);
      s.move({a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
    }
    s.release(b);
  } else {
    run_instant(s, c, hooks_);
  }
}

int Runner::run(std::vector<Command> script, ScriptFailure& failure) {
  ScriptSetup setup;
  std::string error;
  if (!take_setup(script, setup, error)) {
    failure = {2, error};
    return 2;
  }
  launch(setup);
  const Command* at = nullptr;
  try {
    for (const Command& c : script) {
      at = &c;
      step(c);
    }
    stores_->flush();
    return 0;
  } catch (const ScriptFailure& f) {
    failure = f;
    if (at) failure.message = "line " + std::to_string(at->line) + ": " + f.message;
    if (f.status == 1) stores_->flush();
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
  ScriptFailure failure{0, ""};
  const int status = runner.run(script, failure);
  if (status != 0) errors << "selvora: script " << failure.message << "\n";
  return status;
}

}  // namespace selvora
