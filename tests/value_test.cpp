/*
 * Pins how a value prints, how it compares with expected text, and how text is parsed into the
 * kind of a sample value. One table drives the first two; the parsing test reuses a single output,
 * read back after each success.
 */
#include "runtime/value.hpp"

#include <gtest/gtest.h>

namespace selvora {
namespace {

TEST(Value, TextAndMatching) {
  struct Case {
    Value value;
    std::string text;
    std::string expected;
    bool match;
  };
  // Numbers match within a tolerance: 3 accepts "3.004" and 0.0 accepts "-0.004", while 1.0 / 3
  // refuses "0.32", about 0.013 away. Strings must agree exactly, so the trailing space in "it "
  // is a mismatch.
  const Case cases[] = {
      {true, "true", "true", true},
      {false, "false", "0", false},
      {3, "3", "3.004", true},
      {-593.2, "-593.2", "-593.2", true},
      {1.0 / 3, "0.333333", "0.32", false},
      {std::string("it"), "it", "it ", false},
      {std::string(""), "", "", true},
      {0.0, "0", "-0.004", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_text(c.value), c.text);
    EXPECT_EQ(matches(c.value, c.expected), c.match) << c.text << " vs " << c.expected;
  }
}

TEST(Value, ParseLikeKeepsTheKind) {
  Value out;
  EXPECT_TRUE(parse_like(0, "18", out));
  EXPECT_EQ(std::get<int>(out), 18);
  EXPECT_FALSE(parse_like(0, "1.5", out));
  EXPECT_FALSE(parse_like(false, "yes", out));
  // A whole number that an int cannot hold does not fit an int field.
  for (const char* beyond : {"1e300", "-1e300", "2147483648", "-2147483649"})
    EXPECT_FALSE(parse_like(0, beyond, out)) << beyond;
  EXPECT_TRUE(parse_like(0, "2147483647", out));
  EXPECT_EQ(std::get<int>(out), 2147483647);
  EXPECT_TRUE(parse_like(0, "-2147483648", out));
  EXPECT_EQ(std::get<int>(out), -2147483648);
  EXPECT_TRUE(parse_like(0.0, "-3.25", out));
  EXPECT_DOUBLE_EQ(std::get<double>(out), -3.25);
  EXPECT_TRUE(parse_like(std::string(), "a b", out));
  EXPECT_EQ(std::get<std::string>(out), "a b");
}

}  // namespace
}  // namespace selvora
