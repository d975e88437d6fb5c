#pragma once

// A test suite over the book's own content, loaded once for the suite as the program loads it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "book/book.hpp"
#include "core/root_state.hpp"
#include "runtime/headless/scenario.hpp"
#include "stage_fixture.hpp"

namespace selvora {

/// Base of a suite `Suite` (each suite its own content): every test fails at once if the
/// content did not load. `play` launches the book on a script, with its stores in `data`.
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

  testing::TempDir data;
  std::string trace;  ///< the last launch's trace, then what it wrote as errors

  /// One launch of the book playing `script` on `data`; returns its exit status.
  int play(const std::string& script) {
    std::vector<Command> commands;
    std::string error;
    EXPECT_TRUE(parse_script(script, commands, error)) << error;
    Book book{library, behaviours, [](Stage&) { return std::make_unique<RootState>(); }, nullptr};
    std::ostringstream out, errors;
    const int status = run_scenario(commands, book, data.path, out, errors);
    trace = out.str() + errors.str();
    return status;
  }
};

}  // namespace selvora
