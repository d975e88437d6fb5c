// The hedgehog scene's labels stand where its scripts hand over to them.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(HedgehogContent, ALabelMovedOffItsFramesIsReportedOnLoad) {
  // The first row puts RiccioSx_Alza on 66, the last frame of the range 28 to 66 that the next row
  // quotes, and so expects no message. Frame 27 fails because the run leaves from it, and 73
  // misses 67 to 72 by one.
  expect_moved_labels({
      {"mc_riccio_s6_375", "RiccioSx_Alza", 66, ""},
      {"mc_riccio_s6_375", "RiccioSx_Alza", 27,
       "symbol mc_riccio_s6_375: label \"RiccioSx_Alza\" must stand on a frame from 28 to 66 "
       "(the run from frame 27 that must reach frame 66), not on frame 27"},
      {"mc_riccio_s6_375", "RiccioSx_Piega", 73,
       "label \"RiccioSx_Piega\" must stand on a frame from 67 to 72 (the run from frame 66 "
       "that must reach frame 72), not on frame 73"},
      {"hedgehog_pose_stuck", "RiccioDx_tentativo", 1,
       "label \"RiccioDx_tentativo\" must stand on frame 2 (the attempt that follows its rest), "
       "not on frame 1"},
  });
}

}  // namespace
}  // namespace selvora
