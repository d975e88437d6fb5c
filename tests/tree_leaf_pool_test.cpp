// The leaf pool: twelve leaves used in turn within a drag, then one reversal without a leaf; each
// swing's end starts it again.

#include <cmath>
#include <string>
#include <vector>

#include "tree_fixture.hpp"

namespace selvora {
namespace {

using testing::TreeFixture;

double leaf_x(TreeFixture& fx, int i) {
  return fx.at("foglie_cadono" + std::to_string(i))->x();
}

TEST(TreeLeafPool, TheThirteenthReversalDropsNoLeafAndTheFourteenthUsesTheFirstAgain) {
  TreeFixture fx;
  fx.wait(500);
  // Every move reverses the finger's side; the bend creeps right, so each leaf lands elsewhere.
  fx.stage->input().press({370, 800});
  double x = 370;
  std::vector<double> expected;  // where each reversal's leaf falls
  for (int n = 1; n <= 14; ++n) {
    x += n % 2 ? 30 : -25;
    fx.stage->input().move({x, 800});
    const double r = fx.at("albero_c.alberoTest")->rotation();
    expected.push_back(400 + 760 * std::sin(r * M_PI / 180));
    if (n == 12 || n == 13) {  // the thirteenth leaves every leaf where it was
      for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(leaf_x(fx, i), expected[i - 1]) << n;
    }
  }
  EXPECT_DOUBLE_EQ(leaf_x(fx, 1), expected[13]);
  EXPECT_DOUBLE_EQ(leaf_x(fx, 2), expected[1]);
  EXPECT_TRUE(fx.at("foglie_cadono1")->playing());
}

TEST(TreeLeafPool, TheEndOfASwingStartsThePoolAgainWithTheFirstLeaf) {
  TreeFixture fx;
  fx.wait(500);
  fx.stage->input().press({370, 800});
  for (double x : {400, 370, 400}) fx.stage->input().move({x, 800});  // leaves 1 to 3
  fx.stage->input().release({400, 800});
  fx.wait(2000);  // the swing has ended and the leaves rest again
  fx.stage->input().press({370, 800});
  fx.stage->input().move({340, 800});  // the swing's last leg went right
  EXPECT_TRUE(fx.at("foglie_cadono1")->playing());
  EXPECT_FALSE(fx.at("foglie_cadono4")->playing());
}

}  // namespace
}  // namespace selvora
