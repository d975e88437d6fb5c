// The story counter's cycle start from the stored position.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/stores.hpp"

namespace selvora {
namespace {

TEST(CycleStart, StoredValues) {
  const std::pair<std::optional<double>, int> cases[] = {
      {std::nullopt, 0},
      {0, 0},
      {17, 0},
      {18, 18},
      {20, 18},
      {35, 18},
      {-3, 18},
      {36, 36},
      {40, 36},
      {54, 36},
      {55, 55},
      {70, 70},
      {17.9, 0},
      {-0.5, 0},
      {-1, 18},
      // beyond the range of int, and not a number: never cast unchecked
      {1e300, std::numeric_limits<int>::max()},
      {2147483648.0, std::numeric_limits<int>::max()},
      {-1e300, 18},
      {std::nan(""), 0},
  };
  for (const auto& [stored, start] : cases)
    EXPECT_EQ(cycle_start(stored), start) << (stored ? std::to_string(*stored) : "absent");
}

}  // namespace
}  // namespace selvora
