#include "platform/sdl/session_recorder.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdl/clocked_sound.hpp"
#include "tests/stage_fixture.hpp"

namespace selvora::sdl {
namespace {

using selvora::testing::StageFixture;

// A main timeline that plays at the default frame rate, a frame every 40 ms.
const char* kTimelines = R"({"symbols": {"main": {"frames": 100}}})";

std::string text(Point p) {
  return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
}

// The book's side: what it receives, with the time of its clock.
class Heard final : public InputTarget {
 public:
  explicit Heard(const Clock& clock) : clock_(clock) {}
  void press(Point p) override { note("press " + text(p)); }
  void move(Point p) override { note("move " + text(p)); }
  void release(Point p) override { note("release " + text(p)); }
  void accelerometer(double x, double, double) override { note("accel " + exact_number(x)); }
  void focus_lost() override { note("lost"); }
  void focus_back() override { note("back"); }
  void key(const std::string& key) override { note("key " + key); }
  std::vector<std::string> lines;

 private:
  // The time is the book's when the input arrives, so the lines show how long a move was held.
  void note(const std::string& what) { lines.push_back(what + "@" + exact_number(clock_.now())); }
  const Clock& clock_;
};

// A stage played as the device's loop plays it: before each input and each turn, the book is
// brought to the real clock's time.
struct Session {
  StageFixture fx{kTimelines};
  Stage& stage = fx.start();
  Heard heard{fx.clock};
  std::ostringstream script;
  SessionRecorder recorder{[this](const std::string& line) { script << line << '\n'; }, stage,
                           heard};
  void at(double ms) {
    recorder.before_advance(ms);
    stage.advance_to(ms);
  }
};

TEST(SessionRecorder, WritesEachInputAtTheBooksTimeWithOneMovePerFrame) {
  Session s;
  s.stage.after(250, nullptr, [] {});
  s.at(100);
  s.recorder.press({10, 20});
  s.at(105);
  s.recorder.move({11, 21});
  s.at(110);
  s.recorder.move({12, 22});  // the last before the frame at 120: the one the book gets
  s.at(130);
  s.recorder.move({13, 23});
  s.at(135);
  s.recorder.release({14, 24});  // the held move first, then the release
  s.at(240);
  s.recorder.move({15, 25});  // the finger is up: the book ignores it, but it is handed over
  s.at(250);                  // before the timer due at 250
  s.recorder.accelerometer(3, 0, 0);
  s.recorder.focus_lost();
  s.at(300.5);
  s.recorder.focus_back();
  s.recorder.key("back");
  s.at(400);
  s.recorder.end();
  EXPECT_EQ(s.heard.lines,
            (std::vector<std::string>{"press 10,20@100", "move 12,22@110", "move 13,23@135",
                                      "release 14,24@135", "move 15,25@240", "accel 3@250",
                                      "lost@250", "back@300.5", "key back@300.5"}));
  EXPECT_EQ(s.script.str(),
            "wait 100\ndown 10 20\nwait 10\nmove 12 22\nwait 25\nmove 13 23\nup 14 24\n"
            "wait 105\nmove 15 25\nwait 10\naccel 3 0 0\nfocus lost\nwait 50.5\nfocus back\n"
            "key back\nwait 99.5\n# The recording ends here.\n");
}

TEST(SessionRecorder, ItsSetupReadsBackAsTheLaunchItRecorded) {
  for (const std::vector<std::string>& languages :
       {std::vector<std::string>{"it-IT", "en"}, std::vector<std::string>{}}) {
    Session s;
    {
      EventSink quiet;
      Stores device(s.fx.dir.path, quiet);
      device.open("VariabileLivello").set("VarLivello", 2);
      device.open("Volume").set("level", 0.1 + 0.2);
      device.flush();
    }
    ScriptSetup setup;
    setup.device = {languages, "it", 640, 1136, 326.5, "iOS 17"};
    s.recorder.begin(setup, 9007199254740991, s.fx.dir.path, 0);
    const std::string written = s.script.str();
    EXPECT_EQ(
        written.rfind("# A session of Selvora recorded in the window on 1970-01-01 00:00 UTC.", 0),
        0u)
        << written;

    std::vector<Command> script;
    std::string error;
    // Without its last line a recording reads as one cut short; with it, as whole.
    bool cut = false;
    std::istringstream begun(written), ended(written + std::string(kRecordingEnds) + "\n");
    ASSERT_TRUE(parse_script(begun, script, error, &cut)) << error;
    EXPECT_TRUE(cut);
    script.clear();
    ASSERT_TRUE(parse_script(ended, script, error, &cut)) << error;
    EXPECT_FALSE(cut);
    ScriptSetup read;
    ASSERT_TRUE(take_setup(script, read, error)) << error;
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(read.device.preferred_languages, languages);
    EXPECT_EQ(read.device.system_language, "it");
    EXPECT_EQ(read.device.screen_width, 640);
    EXPECT_EQ(read.device.screen_height, 1136);
    EXPECT_EQ(read.device.dpi, 326.5);
    EXPECT_EQ(read.device.manufacturer, "iOS 17");
    EXPECT_EQ(read.seed, 9007199254740991u);
    EXPECT_FALSE(read.network);
    using Value = std::tuple<std::string, std::string, double>;
    EXPECT_EQ(read.stores, (std::vector<Value>{{"VariabileLivello", "VarLivello", 2},
                                               {"Volume", "level", 0.1 + 0.2}}));
  }
}

// The audio device's player, written down.
class Aloud final : public SoundPlayer {
 public:
  ChannelId play(const std::string& asset, double from_ms, int) override {
    calls.push_back("play " + asset + " " + exact_number(from_ms));
    return ++last_;
  }
  // Answers that do not fit the book's clock: a position or an end taken from the device would
  // show up in the test.
  double position(ChannelId) const override { return 12345; }
  bool playing(ChannelId) const override { return true; }
  void stop(ChannelId channel) override { calls.push_back("stop " + std::to_string(channel)); }
  void stop_all() override { calls.push_back("stopall"); }
  std::vector<std::string> calls;

 private:
  // Device channels start at 101, so "stop 102" below shows that the loop was stopped by the
  // device's own number.
  ChannelId last_ = 100;
};

TEST(ClockedSound, PlaysAloudWhileTheBookHearsPositionsOnItsClock) {
  StageFixture fx{kTimelines};
  Aloud aloud;
  ClockedSound sound(fx.library, fx.clock, fx.events, aloud);
  const ChannelId beep = sound.play("BEEP", 100, 0);
  const ChannelId loop = sound.play("LOOP", 0, 2);
  EXPECT_EQ(sound.play("NONE", 0, 0), kNoChannel);
  fx.clock.set_now(250);
  // Started at 100, plus 250 ms on the book's clock.
  EXPECT_EQ(sound.position(beep), 350);
  EXPECT_EQ(sound.position(loop), 250);
  fx.clock.set_now(1000);
  EXPECT_FALSE(sound.playing(beep));  // its 900 ms have run out on the book's clock
  EXPECT_TRUE(sound.playing(loop));
  // The loop has started again by now: the position counts within a pass, not from the play.
  EXPECT_EQ(sound.position(loop), 200);
  sound.stop(loop);
  sound.stop_all();
  EXPECT_EQ(aloud.calls,
            (std::vector<std::string>{"play BEEP 100", "play LOOP 0", "stop 102", "stopall"}));
  // The unknown asset is logged for the book and does not reach the device, whose list above has
  // two plays.
  EXPECT_EQ(fx.lines(),
            "0 sound BEEP 100 0\n0 sound LOOP 0 2\n0 log sound: no asset NONE\n1000 stop LOOP\n"
            "1000 stopall\n");
}

}  // namespace
}  // namespace selvora::sdl
