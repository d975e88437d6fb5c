// The panda scenes' reactions start where their resting frames hand over to them and reach the
// frames that play their sounds.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(PandaContent, AReactionLabelOutsideItsStageIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_panda_s12_1_539", "tapp1", 81, ""},
      {"mc_panda_s12_1_539", "tapp1", 97,
       "symbol mc_panda_s12_1_539: label \"tapp1\" must stand on a frame from 81 to 96 (the run "
       "from frame 80 that must reach frame 96), not on frame 97"},
      {"mc_panda_s12_1_539", "P_tapp2", 231,
       "label \"P_tapp2\" must stand on frame 232 (the run from frame 231 that must reach frame "
       "232), not on frame 231"},
      {"mc_panda_s12_1_539", "P_tapp3", 371,
       "label \"P_tapp3\" must stand on a frame from 346 to 370"},
      {"mc_panda_s12_2_548", "P2_tap1", 80,
       "label \"P2_tap1\" must stand on a frame from 81 to 116"},
      {"mc_panda_s12_2_548", "P2_tap3", 246, "label \"P2_tap3\" must stand on frame 245"},
      {"mc_panda_s12_3_550", "P2_tap23", 213,
       "label \"P2_tap23\" must stand on a frame from 178 to 212"},
      {"mc_panda_s12_3_550", "P2_tap33", 274,
       "label \"P2_tap33\" must stand on a frame from 275 to 305"},
  });
}

}  // namespace
}  // namespace selvora
