#include "tools/monkey/monkey_run.hpp"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>

#include "core/root_state.hpp"
#include "core/stores.hpp"
#include "runtime/headless/headless_world.hpp"
#include "runtime/script/instant.hpp"
#include "runtime/script/script.hpp"
#include "tools/monkey/monkey_checks.hpp"
#include "tools/monkey/monkey_events.hpp"
#include "tree/tree_scene.hpp"

namespace selvora {

namespace {

// Reads the trace of a launch: counts the saves and notes the scenes reached, and those entered
// in `entered` (if given); a store that cannot be written is a fault.
void read_trace(std::stringstream& trace, MonkeyReport& report,
                std::vector<std::string>* entered = nullptr) {
  std::string line, time, event;
  while (std::getline(trace, line)) {
    std::istringstream words(line);
    words >> time >> event;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (event == "scene") {
      const std::string scene = rest.substr(std::min(rest.size(), rest.find(' ') + 1));
      report.scenes.insert(scene);
      if (entered) entered->push_back(scene);
    } else if (event == "save") {
      ++report.saves;
    } else if (event == "log" && rest.rfind("store ", 0) == 0 && report.fault.empty()) {
      report.fault = rest;
    }
  }
  trace.clear();
  trace.str("");
}

// Worked out once per run and used again for every launch, as the device stays the same.
struct Setup {
  DeviceInfo device;
  bool network;
  int cycle_start;  ///< stored before the first launch, as on a device that has played before
};

// The device of a seed: a tablet or a phone of some size, a language, the network on or off, and
// the story cycle it has reached.
Setup setup_of(uint64_t seed) {
  static const struct {
    int w, h;
    double dpi;
    const char* platform;
  } kScreens[] = {{768, 1024, 132, "iOS iPad"},
                  {640, 1136, 326, "iOS iPhone"},
                  {1536, 2048, 264, "iOS iPad"},
                  {1080, 2340, 400, "Android phone"},
                  {1200, 1920, 224, "Android tablet"}};
  static const char* const kLanguages[] = {"en-US", "it-IT", "fr-FR", "ja-JP", "pt-BR", "xx"};
  // Dividing before taking the remainder lets the choices vary apart from each other. Seed 38
  // gives screen 3, the Android phone, with the network on; 38 / 5 = 7 gives language 1, it-IT; 38
  // / 7 = 5 gives cycle 2, a start of 36.
  const auto& screen = kScreens[seed % 5];
  Setup s{{}, seed % 2 == 0, int((seed / 7) % 3) * 18};
  s.device.screen_width = screen.w;
  s.device.screen_height = screen.h;
  s.device.dpi = screen.dpi;
  s.device.manufacturer = screen.platform;
  const std::string lang = kLanguages[(seed / 5) % 6];
  s.device.preferred_languages = {lang};
  s.device.system_language = lang.substr(0, 2);
  return s;
}

// One launch of the book on the device's stores, in the scenario runner's headless world.
class Launch {
 public:
  Launch(const Library& library, const Behaviours& behaviours, const Setup& setup,
         const std::string& data_dir, uint64_t seed, std::ostream& trace)
      : world_(library, &trace, data_dir) {
    world_.web.set_network(setup.network);
    Stage& stage = world_.make_stage(behaviours, {setup.device});
    stage.random().seed(seed);
    // The handler keeps a pointer to this object, so a Launch must stay where it was built;
    // run_monkey holds it through a unique_ptr.
    stage.input().set_back_default([this] { closed_ = true; });
    stage.set_fields(&fields_);
    hooks_.web = &world_.web;
    hooks_.data_dir = data_dir;
    // Starting comes last, so that the stage begins with its seed, back handler, fields and hooks
    // in place.
    stage.start();
  }

  Stage& stage() { return *world_.stage; }
  Stores& stores() { return world_.stores; }
  const RootState& fields() const { return fields_; }
  /// True once the back key, not cancelled, has left the app.
  bool closed() const { return closed_; }

  // The timed commands as the scenario runner plays them; the rest through its own actions.
  void play(const Command& c) {
    Stage& s = stage();
    // Taken once before the command, so the steps of a drag are measured from its start and
    // rounding does not pile up.
    const double now = s.clock().now();
    if (c.verb == "wait") {
      s.advance_to(now + script_number(c, 0));
    } else if (c.verb == "drag") {
      const DragTiming timing = drag_timing(c);
      const Point a{script_number(c, 0), script_number(c, 1)};
      const Point b{script_number(c, 2), script_number(c, 3)};
      s.input().press(a);
      // A drag of 300 ms in 3 steps from x 0 to 90 moves to 30, 60 and 90 at 100, 200 and 300 ms.
      // The last move already lies on the end point, where the finger is then lifted.
      for (int i = 1; i <= timing.steps; ++i) {
        s.advance_to(now + timing.ms * i / timing.steps);
        s.input().move(
            {a.x + (b.x - a.x) * i / timing.steps, a.y + (b.y - a.y) * i / timing.steps});
      }
      s.input().release(b);
    } else {
      run_instant(s, c, hooks_);
    }
  }

 private:
  RootState fields_;  // outlives the stage, which the world takes down first
  HeadlessWorld world_;
  ScriptHooks hooks_;
  bool closed_ = false;
};

void write_line(std::ostream* script, const Command& c) {
  if (!script) return;
  *script << c.verb;
  for (const auto& a : c.args) *script << " " << a;
  *script << "\n";
}

// The seed is that of the launch, not of the plan, so the section of a later launch can be played
// by itself.
void write_header(std::ostream* script, const Setup& setup, uint64_t seed) {
  if (!script) return;
  const DeviceInfo& d = setup.device;
  *script << "device " << d.screen_width << "x" << d.screen_height << "@" << d.dpi << "\n"
          << "lang " << d.preferred_languages.front() << "\nsyslang " << d.system_language
          << "\nplatform " << d.manufacturer << "\nnet " << (setup.network ? "on" : "off")
          << "\nseed " << seed << "\n";
}

// What the device held before the book was first launched on it.
void store_cycle_start(const Setup& setup, const std::string& data_dir, std::ostream* script) {
  // A start of 0 stands for a new device: nothing is stored, and the script gets no line for it.
  if (setup.cycle_start == 0) return;
  EventSink quiet;
  Stores device(data_dir, quiet);
  device.open(kStoreLivello).set(kKeyLivello, setup.cycle_start);
  // The value has to be on disk before the launch opens its own stores on the same folder.
  device.flush();
  if (script)
    *script << "set store " << kStoreLivello << " " << kKeyLivello << " " << setup.cycle_start
            << "\n";
}

constexpr const char* kAutomaticScene = "Selvora_Automatica";

// The scene whose story choice moved the counter in an event that showed `entered` in turn (the
// scene on show first): the one left for the first story scene, or the last where none came.
std::string scene_of_story_choice(const std::vector<std::string>& entered) {
  for (std::size_t i = 1; i < entered.size(); ++i)
    if (entered[i] != kTreeScene && entered[i] != kAutomaticScene) return entered[i - 1];
  return entered.back();
}

}  // namespace

MonkeyReport run_monkey(const Library& library, const Behaviours& behaviours,
                        const MonkeyPlan& plan) {
  MonkeyReport report;
  std::stringstream trace;
  MonkeyEvents events(plan.seed);
  const Setup setup = setup_of(plan.seed);
  std::unique_ptr<Launch> book;
  std::string scene;  // the scene on show
  auto launch = [&] {
    scene.clear();
    const uint64_t seed = plan.seed + uint64_t(report.launches++);
    write_header(plan.script, setup, seed);
    if (report.launches == 1) store_cycle_start(setup, plan.data_dir, plan.script);
    if (plan.script) *plan.script << "start\n";
    book = std::make_unique<Launch>(library, behaviours, setup, plan.data_dir, seed, trace);
  };
  auto end_launch = [&](bool killed) {
    if (!killed) book->stores().flush();
    report.played_ms += book->stage().clock().now();
    book.reset();
    read_trace(trace, report);
    if (plan.script)
      *plan.script << "# " << (killed ? "killed" : "closed") << ", then launched "
                   << "again on the same stores: a run of its own\n";
  };
  launch();
  try {
    for (; report.events < plan.events && report.fault.empty(); ++report.events) {
      const int count_before = book->fields().count_scossa;
      std::vector<std::string> entered{scene};
      for (const Command& c : events.next(book->stage())) {
        write_line(plan.script, c);
        book->play(c);
      }
      read_trace(trace, report, &entered);
      scene = entered.back();
      report.highest_count = std::max(report.highest_count, book->fields().count_scossa);
      if (report.fault.empty()) report.fault = story_counter_fault(book->fields());
      if (report.fault.empty())
        report.fault = cycle_start_fault(count_before, book->fields().count_scossa,
                                         scene_of_story_choice(entered), plan.data_dir);
      if (report.fault.empty()) report.fault = stores_fault(plan.data_dir);
      const bool killed = report.events % 24989 == 24988;
      if (book->closed() || killed) {
        end_launch(killed);
        launch();
      }
    }
  } catch (const ScriptFailure& f) {
    report.fault = "a line the runner refused: " + f.message;
  }
  if (report.fault.empty()) book->stores().flush();
  read_trace(trace, report);
  if (report.fault.empty()) report.fault = stores_fault(plan.data_dir);
  report.played_ms += book->stage().clock().now();
  if (!report.fault.empty())
    report.fault = "event " + std::to_string(report.events) + ": " + report.fault;
  return report;
}

}  // namespace selvora
