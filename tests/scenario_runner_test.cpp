// The headless runner: its commands, its trace, its exit statuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/content_loader.hpp"
#include "runtime/data_folder_lock.hpp"
#include "runtime/headless/scenario.hpp"
#include "runtime/script/setup.hpp"
#include "runtime/stage.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

// The second scene begins on main frame 20, so its frame 3 is main frame 22. `cartello` spans y
// -200 to -100, wholly above the design area, and can be seen only where a screen shows at least
// 200 units there.
const char* kTimelines = R"({"symbols": {
  "main": {"frames": 40, "scenes": [{"name": "Copertina", "frame": 1}, {"name": "02_KOALA bis", "frame": 20}],
    "children": [{"name": "bottone", "symbol": "bottone", "from": 1, "to": 40,
                  "keys": [{"frame": 1, "x": 300, "y": 500}]},
                 {"name": "cartello", "symbol": "cartello", "from": 1, "to": 40,
                  "keys": [{"frame": 1, "x": 300, "y": -200}]}]},
  "bottone": {"frames": 1, "hit": [0, 0, 100, 100]},
  "cartello": {"frames": 1, "hit": [0, 0, 200, 100]}
}})";

// The set of fields is fixed: a name not in the map is refused rather than added.
struct TestFields : Fields {
  // The first value of a field settles its type, since `set` reads new text in the likeness of the
  // value already held: count_scossa takes whole numbers, linguaDispositivo takes text.
  std::map<std::string, Value> values{{"count_scossa", 0}, {"linguaDispositivo", std::string()}};
  std::optional<Value> get(const std::string& name) const override {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool set(const std::string& name, const std::string& text) override {
    auto it = values.find(name);
    // The current value is both the model for the type and the place for the result. Text that
    // does not fit, such as 1e300 for an int, returns false, which the runner reports as a field
    // it cannot set.
    return it != values.end() && parse_like(it->second, text, it->second);
  }
};

// Frame 1 stops the main timeline; a tap on `bottone` beeps, counts, and saves the count;
// frame 1 of scene "02_KOALA bis" notes the first preferred language.
struct Main : Behaviour {
  explicit Main(Clip& c) : Behaviour(c) {
    on_frame(1, [this] {
      self().stop();
      // Attached by name, so coming back to frame 1 does not add a second handler and a tap still
      // counts once.
      self().child("bottone")->on(Kind::tap, "conta", [this](const Event&) {
        Stage& s = self().stage();
        s.sound().play("BEEP", 0, 0);
        // The cast holds because the book made in `run` gives each stage a TestFields.
        auto& f = static_cast<TestFields&>(*s.fields());
        // The count comes from the field and not from the store, so it starts at 0 in each run
        // whatever an earlier run saved.
        const int n = std::get<int>(f.values["count_scossa"]) + 1;
        f.values["count_scossa"] = n;
        Store& store = s.stores().open("VariabileLivello");
        store.set("VarLivello", n);
        store.save();
      });
    });
    // Main frame 20 is the first frame of the second scene, so entering that scene runs this.
    // `at(0)` throws if the device has no preferred language.
    on_frame(20, [this] {
      auto& f = static_cast<TestFields&>(*self().stage().fields());
      f.values["linguaDispositivo"] = self().stage().device().preferred_languages.at(0);
    });
  }
};

// One data folder serves all the runs of a test, while the stage and its fields are made anew for
// each. What was saved to a store therefore carries over from run to run, and field values do not.
struct RunnerTest : ::testing::Test {
  RunnerTest() {
    parse_timelines(kTimelines, "test.json", library);
    library.sounds["BEEP"] = {"beep.wav", 500};
    behaviours.add<Main>("main");
  }
  // Returns the exit status: 2 for a script that cannot be parsed or run, 1 for a failed expect, 0
  // otherwise. The trace is emptied before each script that parses, but `errors` keeps growing, so
  // a test that reads it after several runs has to clear it itself.
  int run(const std::string& text) {
    std::vector<Command> script;
    std::string error;
    if (!parse_script(text, script, error)) {
      errors << error;
      return 2;
    }
    trace.str("");
    Book book{library, behaviours, [](Stage&) { return std::make_unique<TestFields>(); }, nullptr};
    return run_scenario(script, book, dir.path, trace, errors);
  }
  Library library;
  Behaviours behaviours;
  testing::TempDir dir;
  std::ostringstream trace, errors;
};

TEST_F(RunnerTest, ScriptsThatCannotRunExitTwoNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"start\n\njump 3\n", "line 3: unknown command 'jump'"},
      {"wait\n", "line 1: wait takes 1 argument"},
      {"wait soon\n", "line 1: bad number 'soon'"},
      {"tap nessuno\n", "line 1: object not found: nessuno"},
      {"start\nlang it-IT\n", "line 2: lang must come before start"},
      {"device 640x1136\n", "line 1: bad device '640x1136' (want WxH@DPI)"},
      {"set store ../x k 1\n", "line 1: bad store name '../x'"},
      {"goto Nowhere 3\n", "line 1: no scene Nowhere 3"},
      // numbers beyond what a command can take: refused, never cast or waited on
      {"wait 1e300\n", "line 1: number '1e300' out of range (0 to 86400000)"},
      {"wait -5\n", "line 1: number '-5' out of range"},
      {"frames 1e10\n", "line 1: number '1e10' out of range (0 to 100000)"},
      {"seed -1\n", "line 1: number '-1' out of range"},
      {"goto Copertina 1e300\n", "line 1: no frame 1e300 in scene Copertina"},
      {"goto Copertina 0\n", "line 1: no frame 0 in scene Copertina"},
      {"drag 0 0 1 1 100 1e9\n", "line 1: bad drag timing '100 1e9'"},
      {"set field count_scossa 1e300\n", "line 1: cannot set field count_scossa to '1e300'"},
  };
  for (const auto& c : cases) {
    errors.str("");
    EXPECT_EQ(run(c.script), 2) << c.script;
    EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
  }
}

TEST_F(RunnerTest, ALineTooLongForAScriptIsRefusedByNumberAndMessagesQuoteAnExcerpt) {
  // 3000 letters stay under the limit of 4096 for a line, so the word reaches each command's own
  // message and shows how that message shortens it: 40 letters and three dots.
  const std::string word(3000, 'w');
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {"start\nwait 1 " + std::string(kLongestScriptLine, ' ') + "\n", "line 2: longer than 4096"},
      {"tap " + word + "\n", "line 1: object not found: " + word.substr(0, 40) + "...\n"},
      {word + "\n", "line 1: unknown command '" + word.substr(0, 40) + "...'"},
      {"wait " + word + "\n", "line 1: bad number '" + word.substr(0, 40) + "...'\n"},
      {"set field " + word + " 1\n", "cannot set field " + word.substr(0, 40) + "... to '1'"},
  };
  for (const auto& c : cases) {
    errors.str("");
    EXPECT_EQ(run(c.script), 2);
    EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    // Bounds the whole message, so that the long word cannot slip in a second time outside the
    // excerpt.
    EXPECT_LT(errors.str().size(), 200u);
  }
  // A failed expect quotes the same excerpt in its trace line.
  EXPECT_EQ(run("expect field count_scossa " + word + "\n"), 1);
  EXPECT_LT(trace.str().size(), 200u) << trace.str();
  // The longest line allowed still runs.
  const std::string longest = "wait 1" + std::string(kLongestScriptLine - 6, ' ') + "\n";
  // "wait 1" has 6 characters and the blanks fill up the rest, so the line is exactly at the
  // limit; the line end is not counted and the trailing blanks are ignored.
  EXPECT_EQ(run(longest), 0) << errors.str();
}

// A second copy of the book on a data folder in use is refused, saying so, and touches nothing;
// once the first is gone the folder is free again, and what a save ended midway left is gone.
TEST_F(RunnerTest, ASecondCopyOnTheSameDataFolderIsRefused) {
  std::string error;
  {
    // The lock lasts as long as `first`, so the braces decide when the folder is free for the run
    // that follows.
    const auto first = DataFolderLock::take(dir.path, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(run("wait 40\ntap bottone\n"), 2);
    EXPECT_EQ(errors.str(),
              "selvora: the data folder " + dir.path + " is in use by another copy of the book\n");
    // Not even the opening scene line is there: the refusal comes before the book starts.
    EXPECT_EQ(trace.str(), "");
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/VariabileLivello.store"));
  }
  // Stands for a save that was cut off: a temporary file beside the store, holding no more than a
  // header line.
  std::ofstream(dir.path + "/VariabileLivello.store.Ab12Cd.tmp") << "selvora-store 1\n";
  errors.str("");
  // The expected 1 also shows that the tap of the refused run was never counted.
  EXPECT_EQ(run("wait 40\ntap bottone\nexpect store VariabileLivello VarLivello 1\n"), 0)
      << errors.str();
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/VariabileLivello.store.Ab12Cd.tmp"));
}

TEST_F(RunnerTest, AFailedExpectExitsOneWithAFailLineAndStopsThere) {
  EXPECT_EQ(run("wait 100\nexpect field count_scossa 1\ntap bottone\n"), 1);
  // Comparing the whole trace proves the stop: a tap carried out after the failure would have
  // added a sound line and a save line. The 2 after "fail" is the line in the script.
  EXPECT_EQ(trace.str(),
            "0 scene 1 Copertina\n100 fail 2 expect field count_scossa 1: value is 0\n");
}

TEST_F(RunnerTest, AWholePoseIsLargeEnoughForAFinger) {
  // An expect that does not hold is a result of the script and exits 1; status 2 is kept for
  // scripts that cannot run.
  EXPECT_EQ(run("expect whole bottone\n"), 1);
  EXPECT_NE(trace.str().find("expect whole bottone: box 300 500 100 100 is too small"),
            std::string::npos)
      << trace.str();
}

// Whole on the screen of the layout in use: the band above the design area that a taller screen
// shows counts, the rest of the plane does not.
TEST_F(RunnerTest, AWholePoseIsOnTheScreenOfTheDevice) {
  struct Case {
    const char* device;
    int status;
  };
  // The design area is 768 x 1024 units. A screen of 640x960 fitted to that width is 960 * 768 /
  // 640 = 1152 units high, a band of 128, less than the 200 needed; 640x1136 gives 1363.2 and so
  // 339.2. At 1080x1350 the width would give only 960 units of height, so the height decides and
  // the spare room is at the sides.
  const Case cases[] = {
      {"768x1024@132", 1},   // 4:3: the design area alone
      {"1080x1350@400", 1},  // 4:5: wider, bars beside, no band
      {"640x960@326", 1},    // a band of 128 units: not enough
      {"640x1136@326", 0},   // a band of 339.2 units
      {"1125x2436@458", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(std::string("device ") + c.device + "\nexpect whole cartello\n"), c.status)
        << c.device << "\n"
        << trace.str();
    if (c.status) {
      EXPECT_NE(trace.str().find("box 300 -200 200 100 reaches off the screen"), std::string::npos)
          << trace.str();
    }
  }
}

TEST_F(RunnerTest, TapsSoundsStoresAndFieldsAppearInTheTrace) {
  // There is no `start` line: the book starts by itself once a command needs it. The 7 is put in
  // the store first so that the later 1 can only come from the tap's save. `nessuno` does not
  // exist, which counts as hidden here, while tapping it would be an error.
  const char* script =
      "set store VariabileLivello VarLivello 7   # already on the device\n"
      "expect store VariabileLivello VarLivello 7\n"
      "wait 40\n"
      "tap bottone\n"
      "show field count_scossa\n"
      "expect store VariabileLivello VarLivello 1\n"
      "expect store VariabileLivello VarAltro absent\n"
      "expect visible bottone\n"
      "expect hidden nessuno\n"
      "expect frame 1\n"
      "expect scene Copertina\n";
  EXPECT_EQ(run(script), 0) << errors.str();
  // Expects that hold and the `set store` line leave no trace. The times read 40 because the tap
  // follows the wait and takes no time itself.
  EXPECT_EQ(trace.str(),
            "0 scene 1 Copertina\n"
            "40 sound BEEP 0 0\n"
            "40 save VariabileLivello VarLivello=1\n"
            "40 field count_scossa 1\n");
}

TEST_F(RunnerTest, SoundExpectationsFollowTheChannelsOnTheVirtualClock) {
  // BEEP lasts 500 ms: it sounds from the tap until then, and a failed expect names the asset.
  EXPECT_EQ(run("expect silent BEEP\ntap bottone\nexpect sound BEEP\nwait 499\nexpect sound BEEP\n"
                "wait 1\nexpect silent BEEP\n"),
            0)
      << trace.str() << errors.str();
  EXPECT_EQ(run("tap bottone\nexpect silent BEEP\n"), 1);
  EXPECT_NE(trace.str().find("fail 2 expect silent BEEP: sounding"), std::string::npos);
  // A new run starts with silent channels, although the run before ended while BEEP was sounding.
  EXPECT_EQ(run("expect sound BEEP\n"), 1);
  EXPECT_NE(trace.str().find("fail 1 expect sound BEEP: not sounding"), std::string::npos);
}

TEST_F(RunnerTest, StoresOfOneRunAreOnTheDeviceForTheNext) {
  // Two taps bring the field to 2 and save it each time. The next run's field is back at 0, so the
  // 2 it finds can only come from the data folder.
  EXPECT_EQ(run("tap bottone\ntap bottone\n"), 0);
  EXPECT_EQ(run("expect store VariabileLivello VarLivello 2\n"), 0) << trace.str();
}

TEST_F(RunnerTest, GotoTakesSceneNamesWithBlanksAndLangSetsTheDevice) {
  // A number at the end of a goto is taken as a frame of the scene: frame 3 of a scene that starts
  // at 20 is 20 + 3 - 1 = 22. Without one, play goes to the scene's first frame, whose script
  // notes it-IT, the first language in the list.
  EXPECT_EQ(run("lang it-IT,en-GB\nstart\ngoto 02_KOALA bis\nexpect scene 02_KOALA bis\n"
                "expect frame 20\nexpect field linguaDispositivo it-IT\ngoto 02_KOALA bis 3\n"
                "expect frame 22\n"),
            0)
      << trace.str() << errors.str();
  // The second goto stays in the same scene and so adds no scene line.
  EXPECT_EQ(trace.str(), "0 scene 1 Copertina\n0 scene 1 02_KOALA bis\n");
}

TEST_F(RunnerTest, SameScriptSameTrace) {
  const char* script = "seed 7\nwait 1000\ntap bottone\ndrag 100 100 300 120 400 8\nwait 500\n";
  ASSERT_EQ(run(script), 0);
  const std::string first = trace.str();
  // The store saved by the first run is still on the device here. The traces match all the same
  // because the count starts from the field, so both runs save 1.
  ASSERT_EQ(run(script), 0);
  EXPECT_EQ(trace.str(), first);
}

TEST(ParseScreen, ReadsWidthHeightAndDensityOrRefuses) {
  DeviceInfo d;
  ASSERT_TRUE(parse_screen("640x1136@326", d));
  EXPECT_EQ(d.screen_width, 640);
  EXPECT_EQ(d.screen_height, 1136);
  EXPECT_DOUBLE_EQ(d.dpi, 326);
  ASSERT_TRUE(parse_screen("1242x2208@401.5", d));
  EXPECT_DOUBLE_EQ(d.dpi, 401.5);
  // Besides a missing part or a wrong separator, a zero or negative size or density and any text
  // after the density are refused.
  for (const char* bad : {"640x1136", "640*1136@326", "0x1136@326", "640x1136@0", "640x1136@-3",
                          "640x1136@326 extra", "", "axb@c"}) {
    DeviceInfo untouched;
    EXPECT_FALSE(parse_screen(bad, untouched)) << bad;
    // In several of these the width is readable and a later part is wrong, so this checks that a
    // refused text does not leave its width behind.
    EXPECT_EQ(untouched.screen_width, DeviceInfo{}.screen_width) << bad;
  }
}

}  // namespace
}  // namespace selvora
