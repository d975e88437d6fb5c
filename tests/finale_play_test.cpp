// The three finales played through real touches: the squirrels in their order, the fourth
// squirrel's jump and climb, the gallery, the closing tune and its focus pair, the hidden home
// buttons, the ending on each screen, and the next fall after the finale. Each script is written
// once, with {scene}, {clip} and the like filled in for each variant.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "book/book.hpp"
#include "book_suite.hpp"
#include "core/root_state.hpp"
#include "finale/finale_scene.hpp"
#include "runtime/headless/headless_world.hpp"
#include "runtime/headless/scenario.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

struct Variant {
  const char* scene;
  const char* clip;
  int story_row;          ///< the count_scossa whose fall starts this finale
  int cycle_start;        ///< what the story choice stores, and the home screen reads back
  const char* next_fall;  ///< the scene of the next cycle's first fall
  const FinaleVersion& version;
};
const Variant kVariants[] = {
    {"finale_SCOIATTOLO", "sf1", 17, 18, "10_CIVETTE", kFinale1},
    {"finale_SCOIATTOLO_v2", "sf2", 35, 36, "08_TUCANO", kFinale2},
    {"finale_SCOIATTOLO_v3", "sf3", 52, 0, "01_KOALA", kFinale3},
};

/// `text` with each {key} replaced by its value.
std::string fill(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [key, value] : values) {
    const std::string mark = "{" + key + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, mark.size(), value);
  }
  return text;
}

std::map<std::string, std::string> names(const Variant& v) {
  return {{"scene", v.scene},
          {"clip", v.clip},
          {"row", std::to_string(v.story_row)},
          {"cycle", std::to_string(v.cycle_start)},
          {"next", v.next_fall}};
}

// From the finale's first frame to the fourth squirrel's climb: each squirrel when its turn has
// come (frames 21, 88, 153), the jump in place at 295 and, once it has landed, the climb.
const char* kToTheClimb = R"(wait 1000
tap {clip}.ScoiaFermo1
wait 2800
tap {clip}.ScoiaFermo2
wait 2800
tap {clip}.ScoiaFermo3
wait 5800
tap {clip}.ScoiaFermo4
wait 2600
tap {clip}.ScoiaFermo4
)";

struct FinalePlay : BookSuite<FinalePlay> {
  int count(const std::string& pattern) const {
    const std::regex re(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(trace.begin(), trace.end(), re),
                                          std::sregex_iterator()));
  }
};

TEST_F(FinalePlay, TheSquirrelsInTheirOrderThenTheGalleryTheJumpAndTheClimb) {
  const char* script = R"(set field flagAggiustamentoTablet true
goto {scene}
wait 1000
expect whole {clip}.ScoiaFermo1
expect whole {clip}.ScoiaFermo2
expect whole {clip}.ScoiaFermo3
# squirrel 2 before squirrel 1: not armed yet, nothing moves
tap {clip}.ScoiaFermo2
wait 400
expect visible {clip}.ScoiaFermo1
expect visible {clip}.ScoiaFermo2
tap {clip}.ScoiaFermo1
wait 200
expect hidden {clip}.ScoiaFermo1
wait 2600
# squirrel 3's turn has not come yet
tap {clip}.ScoiaFermo3
wait 400
expect visible {clip}.ScoiaFermo2
tap {clip}.ScoiaFermo2
wait 2800
tap {clip}.ScoiaFermo3
wait 5800
# the gallery stage: the animals answer, the crown shakes (a touch in its leaves, clear of the
# owls), the home button is there
expect whole {clip}.ScoiaFermo4
expect whole {clip}.serpe
expect whole {clip}.cive1
expect whole {clip}.cive2
expect whole {clip}.cive3
expect whole {clip}.tuca
expect whole {clip}.cangu
expect whole {clip}.rino
expect whole {clip}.alce
expect whole {clip}.form
expect whole {clip}.talpa
expect visible torna_home
tap {clip}.talpa
wait 100
expect sound TALPA_TapFinale
tap {clip}.serpe
wait 100
expect sound SERPENTEverso1
down 110 340
up 110 340
wait 100
expect sound SELVORA_medium
# the first touch makes the squirrel jump; a touch during the jump does nothing
tap {clip}.ScoiaFermo4
wait 200
tap {clip}.ScoiaFermo4
wait 2400
expect visible {clip}.ScoiaFermo4
expect silent SCOIATTOLOfinalissimo
# landed: the next touch sends it up the tree, and the closing tune starts at frame 301
tap {clip}.ScoiaFermo4
wait 300
expect hidden {clip}.ScoiaFermo4
expect sound SCOIATTOLOfinalissimo
expect hidden torna_home
expect hidden torna_home_iphone
wait 1000
down 110 340
up 110 340
wait 100
expect silent SELVORA_medium
)";
  for (const Variant& v : kVariants) {
    ASSERT_EQ(play(fill(script, names(v))), 0) << v.scene << "\n" << trace;
    EXPECT_EQ(count(" sound SCOIATTOLOfinalissimo "), 1) << v.scene;
  }
}

// A loss of focus during the closing tune silences it and the return plays it on from where it
// stopped; once the finale has ended on the home screen, its pair is gone.
TEST_F(FinalePlay, FocusDuringTheTuneResumesItWhereItStopped) {
  const std::string script = std::string(R"(set field flagAggiustamentoTablet true
goto {scene}
)") + kToTheClimb + R"(wait 1500
focus lost
expect silent SCOIATTOLOfinalissimo
wait 700
focus back
expect sound SCOIATTOLOfinalissimo
wait 6000
expect scene Copertina
focus lost
focus back
expect silent SCOIATTOLOfinalissimo
)";
  for (const Variant& v : kVariants) {
    ASSERT_EQ(play(fill(script, names(v))), 0) << v.scene << "\n" << trace;
    std::smatch start, lost, resumed;
    ASSERT_TRUE(
        std::regex_search(trace, start, std::regex(R"((\d+) sound SCOIATTOLOfinalissimo 0 0)")));
    const std::string after = start.suffix();
    ASSERT_TRUE(std::regex_search(after, lost, std::regex(R"((\d+) stopall)")));
    ASSERT_TRUE(
        std::regex_search(after, resumed, std::regex(R"(sound SCOIATTOLOfinalissimo (\d+) 0)")));
    EXPECT_EQ(std::stoi(resumed[1]), std::stoi(lost[1]) - std::stoi(start[1])) << v.scene;
    EXPECT_EQ(count(" sound SCOIATTOLOfinalissimo "), 2) << v.scene;
  }
}

// The screen's pixel height chooses the ending: the tablet's on 1024 and 2048, the phone's
// rising to the home picture on every other, 1920 included; the debug log names the screen.
TEST_F(FinalePlay, TheEndingFollowsTheScreenHeight) {
  struct Screen {
    const char* device;
    const char* log;
    const char* home_frame;
  };
  const Screen screens[] = {
      {"768x1024@132", "ipad normale", "329"},
      {"1536x2048@264", "ipad retina", "329"},
      {"640x1136@326", "5, 5S, 5C", "993"},
      {"1080x1920@401", "6 Plus", "993"},
  };
  const std::string script = std::string(R"(device {device}
goto {scene}
)") + kToTheClimb + R"(wait 8000
expect scene Copertina
expect frame {home}
expect sound VENTOUCCELLIPIUBASSI
)";
  for (const Variant& v : kVariants)
    for (const Screen& s : screens) {
      auto values = names(v);
      values["device"] = s.device;
      values["home"] = s.home_frame;
      ASSERT_EQ(play(fill(script, values)), 0) << v.scene << " " << s.device << "\n" << trace;
      EXPECT_EQ(count(std::string(" log ") + s.log + "\n"), 1) << v.scene << " " << s.device;
    }
}

// The story choice at a cycle's last row stores the next cycle's start and enters the finale;
// the home screen after it reads that start back, and the next fall is the next cycle's first.
TEST_F(FinalePlay, TheNextFallAfterTheFinaleIsTheNextCyclesFirstAnimal) {
  const std::string script = std::string(R"(set field flagAggiustamentoTablet true
set field count_scossa {row}
goto 00_SELVORA
wait 500
tap TRONCO
tap TRONCO
tap TRONCO
wait 400
expect scene {scene}
expect store VariabileLivello VarLivello {cycle}
)") + kToTheClimb + R"(wait 8000
expect frame 329
expect field count_scossa {cycle}
swipe up
wait 3000
expect scene 00_SELVORA
wait 500
tap TRONCO
tap TRONCO
tap TRONCO
wait 400
expect scene {next}
)";
  for (const Variant& v : kVariants)
    ASSERT_EQ(play(fill(script, names(v))), 0) << v.scene << "\n" << trace;
}

// On a screen 960 pixels high the phone ending places the home picture's grown-ups button as the
// home screen does, both where the home picture comes to rest and on the frame before the end;
// other screens leave it where the content puts it.
TEST_F(FinalePlay, TheShortScreenMovesTheGrownUpsButtonOfTheHomePicture) {
  for (const int height : {960, 1136})
    for (const Variant& v : kVariants) {
      testing::TempDir dir;
      HeadlessWorld world{library, nullptr, dir.path};
      RootState root;
      DeviceInfo device;
      device.screen_width = 640;
      device.screen_height = height;
      Stage& stage = world.make_stage(behaviours, {.device = device, .fields = &root});
      stage.start();
      stage.main().goto_and_stop(v.scene, 1);
      Clip* clip = stage.main().child(v.clip);
      ASSERT_TRUE(clip) << v.scene;
      for (const int frame : {v.version.phone_layout, v.version.phone_correction}) {
        clip->goto_and_stop(frame);
        Clip* inside = clip->find("grandiButton.grandiButton_inside");
        ASSERT_TRUE(inside) << v.scene;
        inside->set_x(0);
        inside->set_y(0);
        clip->goto_and_stop(frame);  // the frame's script runs again
        EXPECT_EQ(inside->x() == 50 && inside->y() == 180, height == 960)
            << v.scene << " " << frame;
      }
    }
}

}  // namespace
}  // namespace selvora
