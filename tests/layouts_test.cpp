// Every screen the book meets: the README's roads and the three story cycles played on each, with
// every button and touch target that a script arms whole on the screen when it is armed, and
// the home screen's menu buttons and logo clear of the title.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "book_suite.hpp"
#include "core/root_state.hpp"
#include "runtime/clip.hpp"
#include "runtime/headless/headless_world.hpp"
#include "runtime/screen_area.hpp"

namespace selvora {
namespace {

struct Layout {
  const char* name;
  const char* device;
  int home_after_finale;  // a finale on a screen 1024 or 2048 pixels high ends on the tablet home
};

void PrintTo(const Layout& layout, std::ostream* out) {
  *out << layout.device;
}

constexpr int kPhoneHome = 993, kTabletHome = 329;
constexpr Layout kLayouts[] = {
    {"Tablet", "768x1024@132", kTabletHome},     {"TabletRetina", "1536x2048@264", kTabletHome},
    {"Phone", "640x1136@326", kPhoneHome},       {"TallPhone", "1125x2436@458", kPhoneHome},
    {"FourByFive", "1080x1350@400", kPhoneHome}, {"SmallPhone", "640x960@326", kPhoneHome},
};

struct Road {
  const char* script;  // from the source folder
  bool ends_after_finale;
};

constexpr Road kRoads[] = {
    {"docs/screens/screens.scenario", false},
    {"docs/screens/layouts/layout.scenario", false},  // the grown-ups gate and the offline page
    {"tests/scenarios/story_cycle_1_whole.scenario", true},
    {"tests/scenarios/story_cycle_2_whole.scenario", true},
    {"tests/scenarios/story_cycle_3_whole.scenario", true},
};

// What a finger can press: a clip that a touch, tap or click handler listens on.
constexpr Kind kPressKinds[] = {Kind::touch_begin, Kind::tap, Kind::click};

bool shown(const Clip& clip) {
  for (const Clip* c = &clip; c; c = c->parent())
    if (!c->visible()) return false;
  return true;
}

std::string path_of(const Clip& clip) {
  std::string path = clip.name().empty() ? "(unnamed)" : clip.name();
  for (const Clip* c = clip.parent(); c && c->parent(); c = c->parent())
    path = (c->name().empty() ? "(unnamed)" : c->name()) + "." + path;
  return path;
}

std::string box_text(const Rect& r) {
  std::ostringstream out;
  out << r.x << " " << r.y << " " << r.w << "x" << r.h;
  return out.str();
}

// Looks at the stage after every frame: each clip that has come to listen for a finger, or has
// come into view while it listens, since the frame before must lie whole on the screen.
constexpr double kSlack = 0.5;  // design units a box may pass the screen's edge by, rounding

class ArmedTargetsWatch {
 public:
  void attach(Stage& stage) {
    stage.handlers().on(Kind::check, "armed targets whole", nullptr,
                        [this, &stage](const Event&) { look(stage); });
  }
  std::vector<std::string> faults;
  int checked = 0;

 private:
  void look(Stage& stage) {
    std::set<const Clip*> armed;
    for (Kind kind : kPressKinds)
      for (const Clip* c : stage.handlers().targets(kind))
        if (shown(*c)) armed.insert(c);
    const Rect screen = screen_area(stage.device(), stage.align());
    // A target larger than the screen is a backdrop or a page the finger moves (the phone
    // credits): pressed anywhere, it and what lies in it scroll or stand beyond the edges.
    auto beyond_screen = [&](const Clip& c) {
      const Rect b = stage.bounds(c);
      return b.w > screen.w + kSlack || b.h > screen.h + kSlack;
    };
    auto in_a_page = [&](const Clip& c) {
      for (const Clip* p = &c; p; p = p->parent())
        if (armed.count(p) && beyond_screen(*p)) return true;
      return false;
    };
    for (const Clip* c : armed) {
      if (seen_.count(c) || in_a_page(*c)) continue;
      ++checked;
      const Rect b = stage.bounds(*c);
      if (!b.empty() && !inside(b, {screen.x - kSlack, screen.y - kSlack, screen.w + 2 * kSlack,
                                    screen.h + 2 * kSlack}))
        faults.push_back("at " + std::to_string(int(stage.clock().now())) + " ms in " +
                         stage.main().current_scene() + ": " + path_of(*c) + " box " + box_text(b) +
                         " off the screen " + box_text(screen));
    }
    seen_ = std::move(armed);
  }
  std::set<const Clip*> seen_;
};

// `road`'s script (played on a phone) with its device line, or a new first one, naming the
// layout's device, and, after a finale, its last look at the phone home at the layout's own home.
std::string on_device(const std::string& script, const Road& road, const Layout& layout) {
  std::istringstream in(script);
  std::string out = std::string("device ") + layout.device + "\n", line;
  while (std::getline(in, line))
    if (line.rfind("device ", 0) != 0) out += line + "\n";
  const std::string phone_home = "expect frame " + std::to_string(kPhoneHome) + "\n";
  const auto last = out.rfind(phone_home);
  if (road.ends_after_finale && last != std::string::npos)
    out.replace(last, phone_home.size(),
                "expect frame " + std::to_string(layout.home_after_finale) + "\n");
  return out;
}

std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Layouts : BookSuite<Layouts>, ::testing::WithParamInterface<Layout> {
  // Plays `script` on a fresh device, watching the armed targets; returns the exit status.
  int play_watched(const std::string& script, ArmedTargetsWatch& watch) {
    const testing::TempDir device;
    std::vector<Command> commands;
    std::string error;
    EXPECT_TRUE(parse_script(script, commands, error)) << error;
    Book book{library, behaviours,
              [&watch](Stage& stage) {
                watch.attach(stage);
                return std::make_unique<RootState>();
              },
              [](Stage&, const std::string&, ShotArea) { return std::string(); }};
    std::ostringstream out, errors;
    const int status = run_scenario(commands, book, device.path, out, errors);
    trace = out.str() + errors.str();
    return status;
  }
};

TEST_P(Layouts, EveryArmedTargetIsWholeOnTheScreen) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.script);
    const std::string script = read(std::string(SELVORA_SOURCE_DIR) + "/" + road.script);
    ASSERT_FALSE(script.empty());
    ArmedTargetsWatch watch;
    EXPECT_EQ(play_watched(on_device(script, road, GetParam()), watch), 0) << trace;
    EXPECT_GT(watch.checked, 10);
    for (const std::string& fault : watch.faults) ADD_FAILURE() << fault;
  }
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The phone home that start-up leads every screen to: its menu buttons and the maker's logo,
// moved up into the band a taller screen has, are whole on the screen and clear of the title.
TEST_P(Layouts, MenuButtonsAndLogoStandClearOfTheTitle) {
  DeviceInfo device;
  ASSERT_EQ(std::sscanf(GetParam().device, "%dx%d@%lf", &device.screen_width, &device.screen_height,
                        &device.dpi),
            3);
  std::ostringstream out;
  HeadlessWorld world{library, &out, data.path};
  RootState root;
  Stage& stage = world.make_stage(behaviours, {.device = device, .fields = &root});
  stage.start();
  stage.advance_to(14000);
  ASSERT_EQ(stage.main().current_frame(), kPhoneHome);
  const Clip* title = stage.main().child("titolo");
  ASSERT_NE(title, nullptr);
  const Rect screen = screen_area(device, stage.align());
  for (const char* name : {"grandiButton", "creditsButton", "zobbolo_logo"}) {
    const Clip* clip = stage.main().child(name);
    ASSERT_NE(clip, nullptr) << name;
    const Rect b = stage.bounds(*clip);
    EXPECT_TRUE(inside(b, screen)) << name << " box " << box_text(b);
    EXPECT_FALSE(overlap(b, stage.bounds(*title)))
        << name << " box " << box_text(b) << " on the title " << box_text(stage.bounds(*title));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layouts, ::testing::ValuesIn(kLayouts),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace selvora
