// The koala scenes' runs start where their resting frames hand over to them.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(KoalaContent, ARunLabelOutsideItsStageIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_s1_koala_363", "koala_salto", 33, ""},
      {"mc_s1_koala_363", "koala_salto", 13,
       "symbol mc_s1_koala_363: label \"koala_salto\" must stand on a frame from 14 to 33 (the "
       "run from frame 13 that must reach frame 33), not on frame 13"},
      {"mc_s1_koala_363", "koala_sale3", 211,
       "label \"koala_sale3\" must stand on a frame from 190 to 210"},
      {"mc_koala2_s1b_373", "koalabis_uscita", 32,
       "label \"koalabis_uscita\" must stand on a frame from 26 to 31"},
      {"mc_koala_bis_s1_3_552", "koala_uscita", 68,
       "label \"koala_uscita\" must stand on a frame from 30 to 67"},
  });
}

}  // namespace
}  // namespace selvora
