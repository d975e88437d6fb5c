// The toucan scene's runs start where its resting frames hand over to them, and the juggling's
// end-of-pass label lies within the pass that the eating waits for.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(ToucanContent, ALabelOutOfPlaceIsReportedOnLoad) {
  expect_moved_labels({
      {"mc_tucano_s8_415", "tuca_botta1", 56, ""},
      {"mc_tucano_s8_415", "tuca_botta1", 57,
       "symbol mc_tucano_s8_415: label \"tuca_botta1\" must stand on a frame from 18 to 56 (the "
       "run from frame 17 that must reach frame 56), not on frame 57"},
      {"mc_tucano_s8_415", "tuca_giocola", 134,
       "label \"tuca_giocola\" must stand on a frame from 135 to 155"},
      {"mc_tucano_s8_415", "tuca_mangia", 195,
       "label \"tuca_mangia\" must stand on a frame from 156 to 194"},
      {"mc_tucano_s8_415", "tuca_vola", 221,
       "label \"tuca_vola\" must stand on a frame from 195 to 220"},
      {"tucano_giocoliere", "Tuca_FineLoop", 12,
       "symbol tucano_giocoliere: label \"Tuca_FineLoop\" must stand on a frame from 20 to 37 "
       "(the end of a juggling pass, which the eating waits for), not on frame 12"},
  });
}

}  // namespace
}  // namespace selvora
