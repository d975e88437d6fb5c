#pragma once

#include <vector>

#include "recipe.hpp"

namespace selvora::synth {

/// A second-order filter (the audio cookbook's biquads).
class Biquad {
 public:
  Biquad(FilterType type, double hz, double q) : type_(type), q_(q) { tune(hz); }

  /// Moves the cut-off without resetting the filter's memory, for sweeps.
  void tune(double hz);
  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  FilterType type_;
  double q_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Runs `samples` through the filter, sweeping its cut-off exponentially when the filter asks for
/// it.
void apply_filter(const FilterSpec& shape, std::vector<double>& samples);

}  // namespace selvora::synth
