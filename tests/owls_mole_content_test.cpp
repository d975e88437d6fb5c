// The owls' and the mole's runs start where their resting frames hand over to them, and the
// labels their scripts move to stand on the frames whose scripts must run there.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(OwlsContent, AMovedLabelIsReportedOnLoadWithItsFrame) {
  // The run ranges adjoin: 39 to 81, 82 to 89, then 90 to 132, so the frame that ends one run is
  // the frame the next leaves from. A label one frame late, such as cive_sveglie2 on 90, already
  // falls in the next range. The rests cive_sveglie1 and cive_sveglie3 have no range, just one
  // frame.
  expect_moved_labels({
      {"mc_civette_s10_598", "cive_camminata1", 81, ""},
      {"mc_civette_s10_598", "cive_sveglie1", 39,
       "symbol mc_civette_s10_598: label \"cive_sveglie1\" must stand on frame 38 (the awake "
       "rest), not on frame 39"},
      {"mc_civette_s10_598", "cive_camminata1", 38,
       "label \"cive_camminata1\" must stand on a frame from 39 to 81 (the run from frame 38 "
       "that must reach frame 81), not on frame 38"},
      {"mc_civette_s10_598", "cive_sveglie2", 90,
       "label \"cive_sveglie2\" must stand on a frame from 82 to 89 (the run from frame 81 that "
       "must reach frame 89), not on frame 90"},
      {"mc_civette_s10_598", "cive_camminata2", 133,
       "label \"cive_camminata2\" must stand on a frame from 90 to 132"},
      {"mc_civette_s10_598", "cive_sveglie3", 142,
       "label \"cive_sveglie3\" must stand on frame 141"},
      {"mc_civette_s10_598", "cive_uscita", 165,
       "label \"cive_uscita\" must stand on a frame from 142 to 164"},
  });
}

TEST(MoleContent, AMovedLabelIsReportedOnLoadWithItsFrame) {
  // The label "tap 1" is tried on both sides of its range: 34 is the frame the run leaves from,
  // 109 is one past the frame it must reach, and 108 itself passes.
  expect_moved_labels({
      {"mc_talpa_s13_499", "tap 1", 108, ""},
      {"mc_talpa_s13_499", "tap 1", 34,
       "symbol mc_talpa_s13_499: label \"tap 1\" must stand on a frame from 35 to 108 (the run "
       "from frame 34 that must reach frame 108), not on frame 34"},
      {"mc_talpa_s13_499", "tap 1", 109, "must stand on a frame from 35 to 108"},
      {"mc_talpa_s13_499", "tap 2", 190,
       "label \"tap 2\" must stand on a frame from 171 to 189 (the run from frame 170 that must "
       "reach frame 189), not on frame 190"},
      {"mc_talpa_s13_499", "tap 3", 251, "label \"tap 3\" must stand on a frame from 252 to 267"},
  });
}

TEST(OwlsContent, ASleepingOwlWithoutItsWakingOrAwakeLabelIsReportedOnLoad) {
  for (const char* label : {"cive_sveglia", "cive_ferma"}) {
    // Frame 0 stands for a missing label, as clip frames count from 1. One label is taken away at
    // a time, so exactly one need must be unmet.
    const auto unmet = unmet_with_label_at("owl_b_sleeping_first", label, 0);
    // This must be an ASSERT, since the next line indexes the first entry.
    ASSERT_EQ(unmet.size(), 1u) << label;
    EXPECT_NE(unmet[0].find(std::string("label \"") + label + "\""), std::string::npos) << unmet[0];
  }
}

}  // namespace
}  // namespace selvora
