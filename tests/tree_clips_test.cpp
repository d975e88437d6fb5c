// The crown standby clip, the pool's leaf clip and the koala waiting clip, each on a stage of
// its own.

#include <string>

#include "book/book.hpp"
#include "runtime/content_loader.hpp"
#include "tree_fixture.hpp"

namespace selvora {
namespace {

// The tree's clip classes from the real content, on a main timeline of two frames that holds
// one instance of `cls` per frame (so frame 2 makes it afresh).
struct ClipStage {
  explicit ClipStage(const std::string& cls) {
    BookParts book{behaviours, {}, {}};
    install_tree(book);
    for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) ADD_FAILURE() << e;
    Symbol& main = library.symbols["main"];
    main = Symbol{};
    main.name = "main";
    main.frames = 2;
    for (int frame : {1, 2}) {
      Placement p;
      p.name = "it";
      p.symbol = cls;
      p.from = p.to = frame;
      main.children.push_back(p);
    }
    world.make_stage(behaviours).start();
    stage->main().stop();
  }
  Clip& it() const { return *stage->main().child("it"); }
  int sounds() const {
    int n = 0;
    for (size_t at = 0; (at = text.str().find(" sound ", at)) != std::string::npos; ++at) ++n;
    return n;
  }
  // Plays the clip from where it rests and runs until it rests again.
  void touch() {
    it().play();
    for (int i = 0; i < 200 && it().playing(); ++i) stage->run_frames(1);
  }

  Library library;
  Behaviours behaviours;
  testing::TempDir dir;
  std::ostringstream text;
  HeadlessWorld world{library, &text, dir.path};
  std::unique_ptr<Stage>& stage = world.stage;
};

TEST(CrownStandby, FourTouchesShakeShakeIntoTheLeafPoseDropLeavesAndShake) {
  ClipStage fx("SELVORA_19");
  fx.touch();
  EXPECT_EQ(fx.it().current_frame(), 1);
  EXPECT_EQ(fx.sounds(), 1);
  fx.touch();
  EXPECT_EQ(fx.it().frame_label(), "selvora_cade_foglie_livello");
  EXPECT_EQ(fx.sounds(), 2);
  fx.touch();
  EXPECT_EQ(fx.it().current_frame(), 1);
  EXPECT_EQ(fx.sounds(), 3);
  EXPECT_EQ(fx.it().child("foglie_selvora_standby4")->current_label().rfind("foglie3_anim", 0), 0u);
  fx.touch();
  EXPECT_EQ(fx.it().current_frame(), 1);
  EXPECT_EQ(fx.sounds(), 4);
}

TEST(CrownStandby, AFreshCrownCountsItsShakesFromZero) {
  ClipStage fx("SELVORA_19");
  fx.touch();  // one shake counted
  fx.stage->main().goto_and_stop(2);
  fx.touch();
  EXPECT_EQ(fx.it().current_frame(), 1) << "the first shake of a fresh crown comes back to rest";
}

TEST(PoolLeaf, FallsOnceAndRestsReadyToFallAgain) {
  ClipStage fx("Foglie_cadono_2_A_319");
  EXPECT_FALSE(fx.it().playing());
  fx.it().play();
  fx.stage->run_frames(23);
  EXPECT_EQ(fx.it().current_frame(), 24);
  fx.stage->run_frames(1);
  EXPECT_EQ(fx.it().current_frame(), 1);
  EXPECT_FALSE(fx.it().playing());
}

TEST(KoalaWaiting, SighsEachTimeItsLoopPassesFrame54) {
  ClipStage fx("KOALA_fermoAlbero_368");
  fx.stage->run_frames(52);
  EXPECT_EQ(fx.sounds(), 0);
  fx.stage->run_frames(1);
  EXPECT_EQ(fx.sounds(), 1);
  fx.stage->run_frames(fx.it().total_frames());
  EXPECT_EQ(fx.sounds(), 2);
}

}  // namespace
}  // namespace selvora
