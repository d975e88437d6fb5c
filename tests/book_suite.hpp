#pragma once

// A test suite over the book's own content, loaded once for the suite as the program loads it.

#include <gtest/gtest.h>

#include <string>

#include "book/book.hpp"

namespace selvora {

/// Base of a suite `Suite` (each suite its own content): every test fails at once if the
/// content did not load.
template <class Suite>
struct BookSuite : ::testing::Test {
  static void SetUpTestSuite() {
    for (const auto& e : load_book(SELVORA_CONTENT_DIR, library, behaviours))
      content_faults += "content: " + e + "\n";
  }
  void SetUp() override { ASSERT_EQ(content_faults, ""); }
  static inline Library library;
  static inline Behaviours behaviours;
  static inline std::string content_faults;
};

}  // namespace selvora
