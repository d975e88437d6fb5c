#pragma once

#include <cstdint>
#include <random>

namespace selvora {

/// Uniform random numbers in [0, 1) from a seedable source; the same seed gives the same run.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t seed) { engine_.seed(seed); }
  double uniform() { return double(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace selvora
