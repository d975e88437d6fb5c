// Where the book says play may move next, from each kind of scene: the roads whose art the device
// rasterizes ahead.

#include "book/places_ahead.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_suite.hpp"
#include "stage_fixture.hpp"

namespace selvora {
namespace {

using Places = std::vector<std::string>;

struct PlacesAhead : BookSuite<PlacesAhead> {
  void SetUp() override {
    BookSuite::SetUp();
    world.make_stage(behaviours, {.fields = &root}).start();
    world.stage->run_frames(40);  // past the start-up frames, which set up the layout
    home = root.label_exit_schermata_iniziale;
    ASSERT_FALSE(home.empty());
  }
  // Where play may go from frame 1 of `scene` with the story counter at `count`.
  Places from(const std::string& scene, int count) {
    world.stage->main().goto_and_stop(scene, 1);
    root.count_scossa = count;
    return places_ahead(*world.stage);
  }

  testing::TempDir dir;
  HeadlessWorld world{library, nullptr, dir.path};
  RootState root;
  std::string home;  // where the web pages come back to, on this layout
};

TEST_F(PlacesAhead, FollowTheBooksRoadsFromEachKindOfScene) {
  struct Case {
    const char* scene;
    int count;
    Places places;
  };
  const Case cases[] = {
      {"Copertina", 0, {"00_SELVORA", "MOREAPPS", "CREDITS"}},
      {"MOREAPPS", 0, {home, "00_SELVORA"}},
      {"CREDITS", 0, {home, "00_SELVORA"}},
      {"00_SELVORA", 0, {"01_KOALA", "Selvora_Automatica"}},
      {"00_SELVORA", 4, {"01b_KOALA_2", "Selvora_Automatica"}},
      {"00_SELVORA", 7, {"14_FORMICA", "Selvora_Automatica"}},
      {"00_SELVORA", 47, {"06_RICCIO", "Selvora_Automatica"}},
      {"Selvora_Automatica", 13, {"09_GIRAFFA", "00_SELVORA"}},
      {"05_ALCE", 3, {"00_SELVORA"}},
      {"04_CANGURO", 10, {"07_CORVI"}},
      {"04_CANGURO", 26, {"07_UCCELLINI"}},
      {"04_CANGURO", 52, {"07_AQUILE"}},
      {"07_CORVI", 10, {"00_SELVORA"}},
      {"finale_SCOIATTOLO", 18, {home}},
      {"finale_SCOIATTOLO_v3", 0, {home}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.count));
    EXPECT_EQ(from(c.scene, c.count), c.places);
  }
}

TEST_F(PlacesAhead, HomeComesNextOnceTheBackHomeButtonSendsPlayThere) {
  EXPECT_EQ(from("05_ALCE", 3), (Places{"00_SELVORA"}));
  root.flag_doppio_click = 2;
  EXPECT_EQ(places_ahead(*world.stage), (Places{"00_SELVORA", home}));
  EXPECT_EQ(from("00_SELVORA", 5), (Places{"10_CIVETTE", "Selvora_Automatica"}))
      << "entering a scene arms its button afresh";
  root.flag_doppio_click2 = 2;
  EXPECT_EQ(places_ahead(*world.stage), (Places{"10_CIVETTE", "Selvora_Automatica", home}));
}

}  // namespace
}  // namespace selvora
