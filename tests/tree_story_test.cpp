// The story sequence: every step of the three cycles, as the tree's falls take them.

#include <optional>
#include <string>

#include "book/places_ahead.hpp"
#include "core/stores.hpp"
#include "tree/tree_scene.hpp"
#include "tree_fixture.hpp"

namespace selvora {
namespace {

using testing::TreeFixture;

// No wait separates the taps, and the fall they cause comes later: callers wait 400 ms before they
// look for the new scene.
void three_taps(TreeFixture& fx) {
  for (int i = 0; i < 3; ++i) fx.tap("TRONCO");
}

// Empty while nothing has been saved, which tells that case from a saved 0.
std::optional<double> stored(TreeFixture& fx) {
  return fx.stores.open(kStoreLivello).get(kKeyLivello);
}

// One fixture goes through the whole table, so each row starts from the counter that the row
// before it left, and its `count` must equal that row's `next`. The last row leads back to 0.
TEST(TreeStory, EveryStepOfTheThreeCyclesEntersItsSceneAndMovesTheCounter) {
  struct Step {
    int count;
    const char* scene;  // entered directly or through the falling-animal clip
    int next;
    // The value saved is a cycle's first count, not `next`: the steps at 17 and 18 both save 18,
    // though the second moves the counter to 19. Empty means that the step must save nothing.
    std::optional<int> store;  // written by this step
  };
  // Counts 9, 25 and 51 have no row, because each step into 04_CANGURO moves the counter by two,
  // as from 8 to 10.
  const Step steps[] = {
      {0, "01_KOALA", 1, 0},
      {1, "13_TALPA", 2, {}},
      {2, "05_ALCE", 3, {}},
      {3, "11_SERPENTE", 4, {}},
      {4, "01b_KOALA_2", 5, {}},
      {5, "10_CIVETTE", 6, {}},
      {6, "03_RINOCERONTE", 7, {}},
      {7, "14_FORMICA", 8, {}},
      {8, "04_CANGURO", 10, {}},
      {10, "02_KOALA bis", 11, {}},
      {11, "TOPO", 12, {}},
      {12, "ELEFANTE", 13, {}},
      {13, "09_GIRAFFA", 14, {}},
      {14, "12_PANDA", 15, {}},
      {15, "08_TUCANO", 16, {}},
      {16, "06_RICCIO", 17, {}},
      {17, "finale_SCOIATTOLO", 18, 18},
      {18, "10_CIVETTE", 19, 18},
      {19, "14_FORMICA2", 20, {}},
      {20, "06_RICCIO", 21, {}},
      {21, "09_GIRAFFA", 22, {}},
      {22, "03_RINOCERONTE_v2", 23, {}},
      {23, "12_PANDA_v2", 24, {}},
      {24, "04_CANGURO", 26, {}},
      {26, "01_KOALA", 27, {}},
      {27, "01b_KOALA_2", 28, {}},
      {28, "08_TUCANO", 29, {}},
      {29, "05_ALCE", 30, {}},
      {30, "13_TALPA", 31, {}},
      {31, "TOPO", 32, {}},
      {32, "02_KOALA bis", 33, {}},
      {33, "11_SERPENTE_v2", 34, {}},
      {34, "ELEFANTE", 35, {}},
      {35, "finale_SCOIATTOLO_v2", 36, 36},
      {36, "08_TUCANO", 37, 36},
      {37, "TOPO", 38, {}},
      {38, "12_PANDA_v3", 39, {}},
      {39, "05_ALCE", 40, {}},
      {40, "09_GIRAFFA", 41, {}},
      {41, "ELEFANTE", 42, {}},
      {42, "01_KOALA", 43, {}},
      {43, "02_KOALA bis", 44, {}},
      {44, "11_SERPENTE_v3", 45, {}},
      {45, "13_TALPA", 46, {}},
      {46, "03_RINOCERONTE", 47, {}},
      {47, "06_RICCIO", 48, {}},
      {48, "10_CIVETTE", 49, {}},
      {49, "14_FORMICA3", 50, {}},
      {50, "04_CANGURO", 52, {}},
      {52, "finale_SCOIATTOLO_v3", 0, 0},
  };
  TreeFixture fx;
  for (const Step& s : steps) {
    ASSERT_EQ(fx.root.count_scossa, s.count);
    fx.stage->main().goto_and_play("00_SELVORA", 1);
    const size_t mark = fx.trace_size();
    three_taps(fx);
    fx.wait(400);
    EXPECT_EQ(fx.stage->main().current_scene(), s.scene) << "count " << s.count;
    EXPECT_EQ(fx.root.count_scossa, s.next) << "count " << s.count;
    EXPECT_EQ(fx.events_since(mark, "save VariabileLivello").size(), s.store ? 1u : 0u)
        << "count " << s.count;
    if (s.store) {
      EXPECT_EQ(stored(fx), *s.store) << "count " << s.count;
    }
  }
}

// What the end of a scene plays is what the book prepares ahead: both read the story's one rule.
TEST(TreeStory, ASceneEndsWhereThePlacesAheadSayItLeads) {
  struct Case {
    const char* scene;
    const char* clip;
    int exit;
    // The counter as it stands inside the scene, after the step that entered it: the step at 8
    // enters 04_CANGURO and has already made it 10.
    int count;
    const char* next;
  };
  const Case cases[] = {
      {"04_CANGURO", "s4", 110, 10, "07_CORVI"},
      {"04_CANGURO", "s4", 110, 26, "07_UCCELLINI"},
      {"04_CANGURO", "s4", 110, 52, "07_AQUILE"},
      {"04_CANGURO", "s4", 110, 3, "07_CORVI"},  // entered off the story: as on its first step
      {"05_ALCE", "s5", 226, 3, "00_SELVORA"},
      {"07_AQUILE", "s72", 35, 52, "00_SELVORA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.count));
    TreeFixture fx;
    fx.root.count_scossa = c.count;
    fx.stage->main().goto_and_play(c.scene, 1);
    // The whole list is compared, so a second place beside the right one fails too.
    EXPECT_EQ(places_ahead(*fx.stage), std::vector<std::string>{c.next});
    Clip* clip = fx.stage->main().child(c.clip);
    ASSERT_TRUE(clip);
    clip->goto_and_play(c.exit);
    EXPECT_EQ(fx.stage->main().current_scene(), c.next);
  }
}

// The first 100 ms end before the fall, and the 1000 ms after disarm() outlast the 400 ms within
// which a choice otherwise takes effect. Frame, counter and store must all be untouched.
TEST(TreeStory, LeavingTheTreeDropsAPendingChoice) {
  TreeFixture fx;
  three_taps(fx);
  fx.wait(100);
  main_timeline(*fx.stage).part<TreeScene>()->disarm();
  fx.wait(1000);
  EXPECT_EQ(fx.stage->main().current_frame(), 1086);
  EXPECT_EQ(fx.root.count_scossa, 0);
  EXPECT_FALSE(stored(fx));
}

// 60 has no row in the step table, so the taps act as at count 0: the counter goes to 1 and 0 is
// saved.
TEST(TreeStory, ACounterNoStepHoldsStartsTheStoryAgainWithTheFirstAnimal) {
  TreeFixture fx;
  fx.root.count_scossa = 60;  // a stored cycle start of 55 or more is kept as read
  three_taps(fx);
  fx.wait(400);
  EXPECT_EQ(fx.stage->main().current_scene(), "01_KOALA");
  EXPECT_EQ(fx.root.count_scossa, 1);
  EXPECT_EQ(stored(fx), 0);
}

}  // namespace
}  // namespace selvora
