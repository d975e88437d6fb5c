// The release swing: its legs, the leaves it drops and the rustles it plays, by release angle.

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tree_fixture.hpp"

namespace selvora {
namespace {

using testing::TreeFixture;

constexpr const char* kTrunk = "albero_c.alberoTest";

// Bends the tree by `r` degrees as a drag leaves it and lets go without moving the finger.
void release_bent(TreeFixture& fx, double r) {
  fx.wait(500);  // the set-up's animators have settled
  fx.bend(r);
  const Point sky{700, 120};
  fx.stage->input().press(sky);
  fx.stage->input().release(sky);
}

struct Swing {
  std::vector<double> legs;         // where each leg ended
  std::set<std::string> leaves;     // leaf clips that fell
  std::vector<std::string> sounds;  // in the order they started
  double first_sound_ms = -1;       // after the release
  double first_leaf_x = 0;
};

// Runs the release frame by frame for four seconds at 35 frames a second. A leg ends where the
// rotation changes direction: released at 9, the trunk sinks to -9, and the first rising frame
// records the -9 held in prev. A frame without movement keeps the old direction.
Swing swing(double r) {
  TreeFixture fx;
  release_bent(fx, r);
  const size_t mark = fx.trace_size();
  const double released = fx.clock.now();
  Swing run;
  // dir stays 0 until the trunk first moves, so the release angle itself is not taken for a leg.
  double prev = fx.at(kTrunk)->rotation(), dir = 0;
  for (int frame = 0; frame < 35 * 4; ++frame) {
    fx.stage->run_frames(1);
    const double v = fx.at(kTrunk)->rotation();
    const double d = v > prev ? 1 : v < prev ? -1 : 0;
    if (d != 0 && dir != 0 && d != dir) run.legs.push_back(prev);
    if (d != 0) dir = d;
    prev = v;
    for (int i = 1; i <= 12; ++i) {
      const std::string name = "foglie_cadono" + std::to_string(i);
      // A leaf has fallen once it is off frame 1. The set counts it once, however many frames it
      // stays in the air, and the first leaf's x is read at that first sighting.
      if (fx.at(name)->current_frame() != 1 && run.leaves.insert(name).second && i == 1)
        run.first_leaf_x = fx.at(name)->x();
    }
  }
  // No reversal follows the last leg, so its end is added here.
  run.legs.push_back(prev);
  for (const std::string& line : fx.events_since(mark, "sound")) {
    std::istringstream in(line);
    double t = 0;
    std::string event, asset;
    in >> t >> event >> asset;
    if (run.sounds.empty()) run.first_sound_ms = t - released;
    run.sounds.push_back(asset);
  }
  EXPECT_EQ(fx.stage->main().current_scene(), "00_SELVORA") << "no fall after a quiet release";
  return run;
}

TEST(TreeSwing, LegsLeavesAndRustlesFollowTheReleaseAngle) {
  const std::string S = "SELVORA_small", M = "SELVORA_medium", L = "SELVORAscuotimento";
  struct Case {
    double r;
    std::vector<double> legs;
    int leaves;
    std::vector<std::string> sounds;
  };
  // The first leg mirrors the release angle and each later one is 5 degrees smaller, down to 0: 23
  // gives -23, 18, -13, 8, -3, 0. In these rows a leaf falls for each leg of 15 degrees or more,
  // so 23 drops two (23 and 18).
  const Case cases[] = {
      {2, {-2, 0}, 0, {}},
      {9, {-9, 4, 0}, 0, {S, S}},
      {23, {-23, 18, -13, 8, -3, 0}, 2, {M, S, S, S, S}},
      {35, {-35, 30, -25, 20, -15, 10, -5, 0}, 5, {L, M, M, S, S, S, S}},
      {50, {-50, 45, -40, 35, -30, 25, -20, 15, -10, 5, 0}, 8, {L, L, L, L, M, M, S, S, S, S}},
  };
  for (const Case& c : cases) {
    const Swing run = swing(c.r);
    // Must stop the test on a mismatch, since the loop below indexes run.legs by the expected
    // size.
    ASSERT_EQ(run.legs.size(), c.legs.size()) << "release at " << c.r;
    for (size_t i = 0; i < c.legs.size(); ++i)
      EXPECT_NEAR(run.legs[i], c.legs[i], 1e-9) << "release at " << c.r << ", leg " << i + 1;
    EXPECT_EQ(int(run.leaves.size()), c.leaves) << "release at " << c.r;
    EXPECT_EQ(run.sounds, c.sounds) << "release at " << c.r;
    if (!run.sounds.empty()) {
      EXPECT_EQ(run.first_sound_ms, 100) << "release at " << c.r;
    }
  }
}

TEST(TreeSwing, TheFirstLeafFallsBelowTheTopOfTheBentCrown) {
  // The leaf belongs to the end of the first leg, at -23 and not at the release side: 400 - 297 is
  // about 103.
  const Swing run = swing(23);
  EXPECT_NEAR(run.first_leaf_x, 400 + 760 * std::sin(-23 * M_PI / 180), 1e-9);
}

}  // namespace
}  // namespace selvora
