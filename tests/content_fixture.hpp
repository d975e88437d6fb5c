#pragma once

// The book's own content, loaded as the program loads it, with one label moved: what the content
// check then reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/book.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/needs.hpp"

namespace selvora {

/// The content check's messages for the book's content with label `label` of symbol `cls`
/// moved to `frame`.
inline std::vector<std::string> unmet_with_label_at(const std::string& cls,
                                                    const std::string& label, int frame) {
  Behaviours behaviours;
  install_book(behaviours);
  Library library;
  for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) ADD_FAILURE() << e;
  for (Label& l : library.symbols[cls].labels)
    if (l.name == label) l.frame = frame;
  Needs needs;
  behaviours.declare(needs);
  return needs.unmet(library);
}

/// A label moved to a frame, and the message that the check then gives (empty: none).
struct MovedLabel {
  const char* cls;
  const char* label;
  int frame;
  const char* message;
};

/// Checks each case: no message where none is expected, otherwise exactly one containing it.
inline void expect_moved_labels(std::initializer_list<MovedLabel> cases) {
  for (const MovedLabel& c : cases) {
    const auto unmet = unmet_with_label_at(c.cls, c.label, c.frame);
    if (!*c.message) {
      EXPECT_TRUE(unmet.empty()) << c.label << " at " << c.frame << ": " << unmet.front();
      continue;
    }
    ASSERT_EQ(unmet.size(), 1u) << c.label << " at " << c.frame;
    EXPECT_NE(unmet[0].find(c.message), std::string::npos) << unmet[0];
  }
}

}  // namespace selvora
