// The ant scenes' reactions start where their resting frames hand over to them, and no later
// than the frame that plays the reaction's sound.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(AntContent, AStageLabelOutsideItsReactionIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_formica_s14_437", "F_tap 1", 17, ""},
      {"mc_formica_s14_437", "F_tap 1", 16,
       "symbol mc_formica_s14_437: label \"F_tap 1\" must stand on a frame from 17 to 38 (the "
       "run from frame 16 that must reach frame 38), not on frame 16"},
      {"mc_formica_s14_437", "F_tap 2", 83,
       "label \"F_tap 2\" must stand on a frame from 69 to 82"},
      {"mc_formica_s142_447", "F_tap22", 68,
       "label \"F_tap22\" must stand on a frame from 69 to 82"},
      {"mc_formica_s143_456", "F_tap33", 164,
       "label \"F_tap33\" must stand on a frame from 133 to 163"},
  });
}

}  // namespace
}  // namespace selvora
