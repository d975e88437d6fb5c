#include "core/stores.hpp"

namespace selvora {

int cycle_start(std::optional<double> stored) {
  const int v = static_cast<int>(stored.value_or(0));
  if (v >= 0 && v <= 17) return 0;
  if (v < 36) return 18;
  if (v < 55) return 36;
  return v;
}

}  // namespace selvora
