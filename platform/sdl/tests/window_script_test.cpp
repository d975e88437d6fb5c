/*
 * Plays short scenarios on a fixture's stage with hand-picked clock times, so no test waits for
 * real time. The WindowScript tests call play_due and look at what the stage's handlers heard,
 * when the next command is due, and the final status and message. The take_setup test checks how
 * the lines before the start are split from those left to play, and the errors for lines that are
 * out of place or malformed.
 */
#include "platform/sdl/window_script.hpp"

#include <gtest/gtest.h>

#include "runtime/script/setup.hpp"
#include "tests/stage_fixture.hpp"

namespace selvora::sdl {
namespace {

using selvora::testing::StageFixture;

// The box sits at (100, 200) with a 40 x 20 hit area, so a tap on it lands at its middle, (120,
// 210). Scene A covers frames 1 to 50 and scene B starts at 51.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 100, "scenes": [{"name": "A", "frame": 1}, {"name": "B", "frame": 51}],
    "children": [{"name": "box", "symbol": "box", "from": 1, "to": 100,
                  "keys": [{"frame": 1, "x": 100, "y": 200}]}]},
  "box": {"frames": 1, "hit": [0, 0, 40, 20]}
}})";

std::vector<Command> parse(const std::string& text) {
  std::vector<Command> script;
  std::string error;
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value: after a
  // parse error the test goes on with whatever was parsed.
  EXPECT_TRUE(parse_script(text, script, error)) << error;
  return script;
}

// Hooks that keep the trace lines of a script in `lines`.
WindowScript::Hooks tracing(std::vector<std::string>& lines) {
  // The hook holds a reference, so `lines` must outlive the script that gets these hooks.
  WindowScript::Hooks hooks;
  hooks.trace_line = [&lines](const std::string& l) { lines.push_back(l); };
  return hooks;
}

// A started stage whose finger calls are written down with the clock's time.
struct Played {
  // The handlers below capture `this`, so a Played must stay where it was built.
  StageFixture fx{kTimelines};
  std::vector<std::string> heard;
  Played() {
    Stage& s = fx.start();
    auto owner = s.main().shared_from_this();
    for (auto [kind, word] : {std::pair{Kind::press, "press"}, std::pair{Kind::move, "move"},
                              std::pair{Kind::release, "release"}})
      s.handlers().on(kind, word, owner, [this, word = std::string(word)](const Event& e) {
        // Position and time are cut to whole numbers, which lets the tests compare plain strings
        // such as "press 120,210@100".
        heard.push_back(word + " " + std::to_string(int(e.pos.x)) + "," +
                        std::to_string(int(e.pos.y)) + "@" +
                        std::to_string(int(fx.stage->clock().now())));
      });
  }
};

TEST(WindowScript, PlaysEachCommandAtItsOwnTimeWhateverTheRealClockSays) {
  Played p;
  Stage& s = *p.fx.stage;
  std::vector<std::string> lines;
  WindowScript script(parse("wait 100\ntap box\ndrag 0 0 100 0 200 2\nwait 30\nframes 2\n"
                            "expect frame 11\n"),
                      tracing(lines));
  script.play_due(s, 90);
  EXPECT_TRUE(p.heard.empty());
  EXPECT_DOUBLE_EQ(script.next_due_ms(s), 100);
  // The loop wakes late: everything due by then runs at its own time, in order.
  script.play_due(s, 215);
  // The drag starts at 100, since a tap takes no time, and its two steps fall at 200 and 300. Only
  // the first is due by 215, so the second is what next_due_ms reports.
  EXPECT_EQ(p.heard, (std::vector<std::string>{"press 120,210@100", "release 120,210@100",
                                               "press 0,0@100", "move 50,0@200"}));
  EXPECT_DOUBLE_EQ(script.next_due_ms(s), 300);
  script.play_due(s, 330);
  // The last move and the release share the time 300; the release is queued after the move and so
  // is heard last.
  EXPECT_EQ(p.heard.back(), "release 100,0@300");
  EXPECT_FALSE(script.finished());
  // `frames 2` waits for the frames at 360 and 400; frame 11 is the one at 400 ms.
  script.play_due(s, 380);
  // By 380 only the frame at 360 has passed, one of the two waited for.
  EXPECT_FALSE(script.finished());
  script.play_due(s, 400);
  // The frame at 400 ends the wait, and the same call then runs the expect and finds the end of
  // the script.
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.status(), 0) << script.message();
  EXPECT_TRUE(lines.empty());
}

TEST(WindowScript, StopsAtAFailedExpectOrACommandThatCannotRun) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  for (const Case& c :
       {Case{"wait 40\nexpect scene B\ntap box", 1, "line 2: expect scene B: scene is A"},
        Case{"tap nothing", 2, "line 1: object not found: nothing"},
        Case{"wait soon", 2, "line 1: bad number 'soon'"}, Case{"goto C", 2, "line 1: no scene C"},
        Case{"shot out.png", 2, "line 1: shot: this run draws nothing"},
        Case{"expect sound HUM", 2, "line 1: expect sound: this run hears no sound"}}) {
    // A new stage for each case, so that nothing heard or played in one reaches the next.
    Played p;
    std::vector<std::string> lines;
    WindowScript script(parse(c.script), tracing(lines));
    script.play_due(*p.fx.stage, 1000);
    EXPECT_TRUE(script.finished()) << c.script;
    EXPECT_EQ(script.status(), c.status) << c.script;
    EXPECT_EQ(script.message(), c.message) << c.script;
    EXPECT_TRUE(p.heard.empty()) << c.script;  // nothing after the stop
    if (c.status == 1) {
      EXPECT_EQ(lines, (std::vector<std::string>{"fail 2 expect scene B: scene is A"}));
    }
  }
}

TEST(WindowScript, GotoAndExpectationsOfScenesStoresObjectsAndSounds) {
  Played p;
  Stage& s = *p.fx.stage;
  // Flushed before the script plays, so the store checks do not depend on a write still pending.
  p.fx.stores.open("Livello").set("Var", 3);
  p.fx.stores.flush();
  WindowScript::Hooks hooks;
  hooks.data_dir = p.fx.dir.path;
  // Stands in for the audio: RUSTLE alone sounds, which makes both the `sound` and the `silent`
  // check hold.
  hooks.sounding = [](const std::string& asset) { return asset == "RUSTLE"; };
  // Frame 5 of scene B is frame 51 + 5 - 1 = 55. No timeline has a `lid`: a missing object counts
  // as hidden, as a key never set counts as absent.
  WindowScript script(parse("goto B 5\nexpect frame 55\nexpect scene B\n"
                            "expect store Livello Var 3\nexpect store Livello Other absent\n"
                            "expect visible box\nexpect hidden lid\n"
                            "expect sound RUSTLE\nexpect silent HUM"),
                      hooks);
  // No command here takes time, so one call at 0 plays them all.
  script.play_due(s, 0);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.status(), 0) << script.message();
}

TEST(TakeSetup, AppliesTheLinesBeforeStartAndKeepsTheRest) {
  auto script = parse(
      "device 640x1136@326\nlang it-IT, en-US\nsyslang zh-CN\nplatform iOS 17\nseed 9\n"
      "net on\nset store Livello Var 2\nstart\nwait 10\ntap box\n");
  ScriptSetup setup;
  std::string error;
  ASSERT_TRUE(take_setup(script, setup, error)) << error;
  EXPECT_EQ(setup.device.screen_width, 640);
  EXPECT_DOUBLE_EQ(setup.device.dpi, 326);
  // The list is split at the comma, the blank after it dropped and the order kept.
  EXPECT_EQ(setup.device.preferred_languages, (std::vector<std::string>{"it-IT", "en-US"}));
  EXPECT_EQ(setup.device.system_language, "zh-CN");
  // The whole rest of the `platform` line goes here, blank included.
  EXPECT_EQ(setup.device.manufacturer, "iOS 17");
  EXPECT_EQ(setup.seed, 9u);
  EXPECT_TRUE(setup.network);
  ASSERT_EQ(setup.stores.size(), 1u);
  EXPECT_EQ(std::get<2>(setup.stores[0]), 2);
  // take_setup edits the script in place: the setup lines and `start` itself are gone, and `wait`
  // is now first.
  ASSERT_EQ(script.size(), 2u);
  EXPECT_EQ(script[0].verb, "wait");

  // The first pair has no `start` at all: the `wait` already ends the setup, so a `lang` after it
  // is refused.
  for (auto [text, message] :
       {std::pair{"wait 1\nlang it", "line 2: lang must come before start"},
        std::pair{"start\nstart", "line 2: start given twice"},
        std::pair{"device 640x1136", "line 1: bad device '640x1136' (want WxH@DPI)"},
        std::pair{"net maybe", "line 1: net takes on or off"}}) {
    auto bad = parse(text);
    ScriptSetup ignored;
    EXPECT_FALSE(take_setup(bad, ignored, error)) << text;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace selvora::sdl
