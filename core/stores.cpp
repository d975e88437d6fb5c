#include "core/stores.hpp"

#include <cmath>
#include <limits>

namespace selvora {

// Compared as stored, so that no value outside the range of int is ever cast: whole steps count
// (17.9 is step 17), and a value that is not a number counts as absent.
int cycle_start(std::optional<double> stored) {
  const double v = stored.value_or(0);
  if (std::isnan(v) || (v > -1 && v < 18)) return 0;
  if (v < 36) return 18;
  if (v < 55) return 36;
  constexpr int kLargest = std::numeric_limits<int>::max();
  return v >= kLargest ? kLargest : static_cast<int>(v);
}

}  // namespace selvora
