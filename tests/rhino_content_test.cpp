// The rhinoceros scenes' runs start where their resting frames hand over to them, and the swing
// loop starts on the frame that attaches the counted touch, after the counter's reset.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(RhinoContent, ALabelAwayFromItsFrameIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_rino_s03_388", "inizio_dondolior", 241, ""},
      {"mc_rino_s03_388", "inizio_dondolior", 240,
       "symbol mc_rino_s03_388: label \"inizio_dondolior\" must stand on frame 241 (the start "
       "of the swing loop, after the counter's reset), not on frame 240"},
      {"mc_rino_s03_388", "inizio_dondolior", 242,
       "label \"inizio_dondolior\" must stand on frame 241"},
      {"mc_rino_s03_388", "scossa1r", 39, "label \"scossa1r\" must stand on a frame from 40 to 97"},
      {"mc_rino_s03_388", "montar", 216, "label \"montar\" must stand on a frame from 210 to 215"},
      {"mc_rino_s03_388", "rino_saler", 320,
       "label \"rino_saler\" must stand on a frame from 274 to 319"},
      {"mc_rinov2_s3b_404", "scossa3", 164,
       "label \"scossa3\" must stand on a frame from 106 to 163"},
      {"mc_rinov2_s3b_404", "monta", 170, "label \"monta\" must stand on a frame from 164 to 169"},
      {"mc_rinov2_s3b_404", "sale 1", 229,
       "label \"sale 1\" must stand on a frame from 196 to 228"},
      {"mc_rinov2_s3b_404", "sale 2", 263,
       "label \"sale 2\" must stand on a frame from 264 to 273"},
      {"rino_su_altalena", "rino_saltino", 14,
       "label \"rino_saltino\" must stand on a frame from 2 to 13"},
  });
}

}  // namespace
}  // namespace selvora
