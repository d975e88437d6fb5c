// Frame 1 of the tree scene arms it afresh, whatever the scene before it left behind.

#include "tree/tree_scene.hpp"
#include "tree_fixture.hpp"

namespace selvora {
namespace {

using testing::TreeFixture;

// The fixture already stands in the tree scene, so the test overwrites display, input and shared
// values and then enters again: only a second run of the scene's setup can bring them back.
TEST(TreeSetUp, EveryVisitStartsFromTheSameDisplayInputAndSharedState) {
  TreeFixture fx;
  Stage& stage = *fx.stage;
  stage.set_frame_rate(25);
  stage.set_align(Align::top);
  stage.input().set_mode(InputMode::gesture);
  fx.root.label_prefix = "start_home_s1";
  fx.root.frame_end_livello_game = 85;
  fx.root.movieclip_livello = "s1";
  stage.main().goto_and_play("00_SELVORA", 1);

  // The goto runs the target frame's script before it returns, so no clock step is needed here.
  EXPECT_EQ(stage.main().current_frame(), 1086);
  EXPECT_FALSE(stage.main().playing());
  EXPECT_EQ(stage.frame_rate(), 35);
  EXPECT_EQ(stage.align(), Align::bottom);
  EXPECT_EQ(stage.input().mode(), InputMode::touch);
  EXPECT_EQ(fx.root.label_prefix, "start_home_selvora");
  EXPECT_EQ(fx.root.label_prefix_iphone, "start_home_iphone_selvora");
  EXPECT_EQ(fx.root.frame_end_livello_game, 240);
  EXPECT_EQ(fx.root.movieclip_livello, "");
  // at() finds only visible clips, so nullptr means the clip is not shown.
  EXPECT_EQ(fx.at("foglieSx"), nullptr) << "hidden";
  EXPECT_EQ(fx.at("foglieDx"), nullptr) << "hidden";
  EXPECT_TRUE(stage.focus().has(kTreeFocusPair));
  EXPECT_TRUE(stage.handlers().has(Kind::press, kPressHandler));
  EXPECT_TRUE(stage.handlers().has(Kind::accel, kAccelHandler));
}

}  // namespace
}  // namespace selvora
