#pragma once

#include <cstdint>
#include <string_view>

namespace selvora::synth {

/// SplitMix64: tiny, fast and identical on every platform, unlike the standard distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  /// Uniform in [-1, 1).
  double bipolar() { return uniform() * 2.0 - 1.0; }

 private:
  std::uint64_t state_;
};

/// Derives an independent seed for a part of a sound, so that editing one layer leaves the others.
inline std::uint64_t mix_seed(std::uint64_t seed, std::uint64_t part) {
  return Random(seed ^ (part * 0xD6E8FEB86659FD93ull)).next();
}

/// FNV-1a: the default seed of a recipe is its name.
inline std::uint64_t hash_name(std::string_view name) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
  return h;
}

}  // namespace selvora::synth
