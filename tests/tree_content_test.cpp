// The tree's labels stand where the scripts that move to them count on the frames after them.

#include "content_fixture.hpp"

namespace selvora {
namespace {

TEST(TreeContent, ALabelOutOfItsFramesIsReportedOnLoad) {
  expect_moved_labels({
      {"main", "restart_scuoti", 1090, ""},
      {"main", "restart_scuoti", 1091,
       "label \"restart_scuoti\" must stand on a frame from 1086 to 1090"},
      {"main", "start_loop_selvora_dx", 11853, ""},
      {"main", "start_loop_selvora_dx", 11852,
       "label \"start_loop_selvora_dx\" must stand on a frame from 11853 to 11864"},
      {"main", "start_loop_selvora_dx", 11865,
       "label \"start_loop_selvora_dx\" must stand on a frame from 11853 to 11864"},
      {"main", "albero_selvora_vento", 12014,
       "label \"albero_selvora_vento\" must stand on frame 12013"},
  });
}

}  // namespace
}  // namespace selvora
