// The tree's labels stand where the scripts that move to them count on the frames after them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/book.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/needs.hpp"

namespace selvora {
namespace {

std::vector<std::string> unmet_with_label_at(const std::string& label, int frame) {
  Behaviours behaviours;
  install_book(behaviours);
  Library library;
  for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) ADD_FAILURE() << e;
  for (Label& l : library.symbols["main"].labels)
    if (l.name == label) l.frame = frame;
  Needs needs;
  behaviours.declare(needs);
  return needs.unmet(library);
}

TEST(TreeContent, ALabelOutOfItsFramesIsReportedOnLoad) {
  struct Case {
    const char* label;
    int frame;
    const char* message;  // empty: the content is fine
  };
  const Case cases[] = {
      {"restart_scuoti", 1090, ""},
      {"restart_scuoti", 1091, "label \"restart_scuoti\" must stand on a frame from 1086 to 1090"},
      {"start_loop_selvora_dx", 11853, ""},
      {"start_loop_selvora_dx", 11852,
       "label \"start_loop_selvora_dx\" must stand on a frame from 11853 to 11864"},
      {"start_loop_selvora_dx", 11865,
       "label \"start_loop_selvora_dx\" must stand on a frame from 11853 to 11864"},
      {"albero_selvora_vento", 12014, "label \"albero_selvora_vento\" must stand on frame 12013"},
  };
  for (const Case& c : cases) {
    const auto unmet = unmet_with_label_at(c.label, c.frame);
    if (!*c.message) {
      EXPECT_TRUE(unmet.empty()) << c.label << " at " << c.frame << ": " << unmet.front();
      continue;
    }
    ASSERT_EQ(unmet.size(), 1u) << c.label << " at " << c.frame;
    EXPECT_NE(unmet[0].find(c.message), std::string::npos) << unmet[0];
  }
}

}  // namespace
}  // namespace selvora
