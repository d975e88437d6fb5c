// The elk scene's labels stand where its scripts hand over to them.

#include "content_fixture.hpp"

namespace selvora {
namespace {

// Hands expect_moved_labels a table of labels from the elk scene's two symbols, each row giving
// the frame a label is put on and text for its message, so that the ranges checked on load are
// pinned near their edges.
TEST(ElkContent, ALabelMovedOffItsFramesIsReportedOnLoad) {
  // The label scrolla_B is tried on both sides of its range 61 to 67: frame 67 is the last one
  // inside it, while 68 and 60 are the nearest frames outside.
  expect_moved_labels({
      {"mc_alce_s5_563", "start_alce", 21,
       "symbol mc_alce_s5_563: label \"start_alce\" must stand on frame 20 (the resting frame "
       "that the small shake returns to), not on frame 21"},
      {"mc_alce_s5_563", "scrolla_B", 67, ""},
      {"mc_alce_s5_563", "scrolla_B", 68,
       "label \"scrolla_B\" must stand on a frame from 61 to 67 (the big shake, past the small "
       "shake's end at frame 60 and before its sound at frame 68), not on frame 68"},
      {"mc_alce_s5_563", "scrolla_B", 60, "not on frame 60"},
      {"mc_alce_s5_563", "vola", 199,
       "label \"vola\" must stand on a frame from 100 to 198 (the run from frame 99 that must "
       "reach frame 198), not on frame 199"},
      {"alce_fermo_568", "alce_inizio", 35,
       "label \"alce_inizio\" must stand on a frame from 1 to 34"},
      {"alce_fermo_568", "alce_guarda_start", 51,
       "label \"alce_guarda_start\" must stand on a frame from 36 to 50"},
      {"alce_fermo_568", "alce_guarda", 179,
       "label \"alce_guarda\" must stand on a frame from 36 to 178 (the looking loop that frame "
       "179 plays again), not on frame 179"},
  });
}

}  // namespace
}  // namespace selvora
