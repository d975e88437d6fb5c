// The finger on the tree: where a drag starts to bend it, how far it bends, and the steps,
// bends and releases it counts towards a fall.

#include <string>
#include <utility>

#include "tree_fixture.hpp"

namespace selvora {
namespace {

using testing::TreeFixture;

constexpr const char* kTrunk = "albero_c.alberoTest";

double trunk(TreeFixture& fx) {
  return fx.at(kTrunk)->rotation();
}

TEST(TreeFinger, ADragBendsTheTreeOnceTheFingerIsStrictlyInsideTheTrunksBandOrBeganOnTheCrown) {
  struct Case {
    Point down;  // in the grass left of the trunk, or on the crown's left
    double x;    // where the finger moves
    bool bends;
  };
  for (const Case c :
       {Case{{200, 800}, 340, false}, Case{{200, 800}, 341, true}, Case{{200, 800}, 409, true},
        Case{{200, 800}, 410, false}, Case{{250, 400}, 230, true}}) {
    TreeFixture fx;
    fx.wait(500);
    fx.stage->input().press(c.down);
    fx.stage->input().move({c.x, c.down.y});
    EXPECT_EQ(trunk(fx) != 0, c.bends) << "from " << c.down.x << " to " << c.x;
  }
}

TEST(TreeFinger, ShakingOutsideTheBandDropsLeavesButLeavesTheTreeUpright) {
  TreeFixture fx;
  fx.wait(500);
  fx.stage->input().press({150, 800});
  for (int i = 1; i <= 4; ++i) fx.stage->input().move({i % 2 ? 180.0 : 150.0, 800});
  EXPECT_EQ(trunk(fx), 0);
  for (int leaf = 1; leaf <= 4; ++leaf)
    EXPECT_TRUE(fx.at("foglie_cadono" + std::to_string(leaf))->playing()) << leaf;
  EXPECT_FALSE(fx.at("foglie_cadono5")->playing());
}

TEST(TreeFinger, DraggingFarRightHoldsTheTrunkAtAboutFiftyAndDraggingBackMovesItAtOnce) {
  TreeFixture fx;
  fx.wait(500);
  const double step = 20 / 18.8;
  fx.stage->input().press({380, 800});
  double x = 380;
  for (int i = 0; i < 80; ++i) {
    fx.stage->input().move({x += 20, 800});
    ASSERT_LE(trunk(fx), 50 + step + 1e-9) << "move " << i;
  }
  EXPECT_GE(trunk(fx), 50);
  fx.stage->input().move({x -= 20, 800});
  fx.stage->input().move({x -= 20, 800});
  EXPECT_LE(trunk(fx), 50 - step + 1e-9);
}

// Steps of `dx` units to the right and back: each rightward one longer than 10 counts, none is a
// reversal, and the finger stays off the trunk's band, so the release swings an upright tree.
void rightward_steps(TreeFixture& fx, int steps, double dx) {
  fx.stage->input().press({100, 800});
  for (int i = 0; i < steps; ++i) {
    fx.stage->input().move({100 + dx, 800});
    fx.stage->input().move({100, 800});
  }
  fx.stage->input().release({100, 800});
  fx.wait(1000);
}

TEST(TreeFinger, MoreThan800RightwardStepsMakeAnAnimalFallWhenTheSwingEnds) {
  struct Case {
    int first, second;  // steps of two drags, the first drag's swing ending between them
    double dx;
    bool falls;
  };
  for (const Case c : {Case{800, 0, 15, false}, Case{801, 0, 15, true}, Case{800, 1, 15, false},
                       Case{801, 0, 10, false}, Case{801, 0, 11, true}}) {
    TreeFixture fx;
    rightward_steps(fx, c.first, c.dx);
    if (c.second) rightward_steps(fx, c.second, c.dx);
    EXPECT_EQ(fx.stage->main().current_scene(), c.falls ? "01_KOALA" : "00_SELVORA")
        << c.first << " + " << c.second << " steps of " << c.dx;
  }
}

TEST(TreeFinger, AReversalIsAStepOfMoreThan20UnitsAgainstTheLastSide) {
  struct Case {
    double right, left;  // a step to the right, then one to the left
    int leaves;
  };
  for (const Case c : {Case{20, -30, 0}, Case{21, -20, 1}, Case{21, -21, 2}}) {
    TreeFixture fx;
    fx.wait(500);
    fx.stage->input().press({100, 800});
    fx.stage->input().move({100 + c.right, 800});
    fx.stage->input().move({100 + c.right + c.left, 800});
    int leaves = 0;
    for (int i = 1; i <= 3; ++i) leaves += fx.at("foglie_cadono" + std::to_string(i))->playing();
    EXPECT_EQ(leaves, c.leaves) << c.right << " then " << c.left;
  }
}

// A press and a release in the sky, the finger moving on the spot, with the tree bent by `r`.
void release_in_the_sky(TreeFixture& fx, double r) {
  fx.bend(r);
  fx.stage->input().press({700, 120});
  fx.stage->input().move({700, 120});
  fx.stage->input().release({700, 120});
}

TEST(TreeFinger, ABendOf20DegreesAtAMoveIsAWhipThatMakesTheSwingEndInAFall) {
  for (const auto& [r, falls] : {std::pair{20.0, true}, {-20.0, true}, {19.9, false}}) {
    TreeFixture fx;
    fx.wait(500);
    release_in_the_sky(fx, r);
    fx.wait(3000);
    EXPECT_EQ(fx.stage->main().current_scene(), falls ? "01_KOALA" : "00_SELVORA") << r;
  }
}

TEST(TreeFinger, TheThirdReleaseBentByOneDegreeOrMoreMakesAnAnimalFallAtOnce) {
  for (const auto& [r, falls] : {std::pair{1.0, true}, {-1.0, true}, {0.99, false}}) {
    TreeFixture fx;
    for (int i = 0; i < 3; ++i) {
      fx.wait(1500);
      release_in_the_sky(fx, r);
    }
    fx.stage->run_frames(1);
    EXPECT_EQ(fx.stage->main().current_scene(), falls ? "01_KOALA" : "00_SELVORA") << r;
  }
}

TEST(TreeFinger, APressOnTheCrownRustlesAloudOnlyWhileTheTreeIsNearlyUpright) {
  for (const auto& [r, aloud] : {std::pair{4.9, true}, {-4.9, true}, {5.0, false}, {-5.0, false}}) {
    TreeFixture fx;
    fx.wait(500);
    fx.bend(r);
    const size_t mark = fx.trace_size();
    fx.stage->input().press(fx.centre("selvoraMuove"));
    EXPECT_TRUE(fx.at("selvoraMuove")->playing()) << r;
    EXPECT_EQ(fx.events_since(mark, "sound").size(), aloud ? 1u : 0u) << r;
  }
}

}  // namespace
}  // namespace selvora
