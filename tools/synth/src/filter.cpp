/*
 * A second-order filter runs over the samples in place, with a fixed frequency or one that glides
 * to an end value. Retuning replaces the coefficients while the same filter object goes on.
 */
#include "filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace selvora::synth {

void Biquad::tune(double hz) {
  // At 44100 Hz the upper limit is 19845 Hz, which keeps the frequency below half the sample rate.
  const double nyquist_safe = std::clamp(hz, 10.0, kSampleRate * 0.45);
  const double w = 2 * std::numbers::pi * nyquist_safe / kSampleRate;
  const double cos_w = std::cos(w);
  const double alpha = std::sin(w) / (2 * q_);
  const double a0 = 1 + alpha;
  switch (type_) {
    case FilterType::kLowpass:
      b0_ = (1 - cos_w) / 2;
      b1_ = 1 - cos_w;
      b2_ = (1 - cos_w) / 2;
      break;
    case FilterType::kHighpass:
      b0_ = (1 + cos_w) / 2;
      b1_ = -(1 + cos_w);
      b2_ = (1 + cos_w) / 2;
      break;
    case FilterType::kBandpass:  // constant 0 dB peak gain
      b0_ = alpha;
      b1_ = 0;
      b2_ = -alpha;
      break;
  }
  // Dividing by a0 here spares a division per sample.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2 * cos_w / a0;
  a2_ = (1 - alpha) / a0;
}

void apply_filter(const FilterSpec& shape, std::vector<double>& samples) {
  Biquad filter(shape.type, shape.hz, shape.q);
  if (!shape.hz_end || samples.empty()) {
    for (double& s : samples) s = filter.process(s);
    return;
  }
  constexpr std::size_t kRetuneEvery = 32;
  const double ratio = *shape.hz_end / shape.hz;
  const double last = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The glide is geometric: from 200 to 800 Hz it stands at 400 halfway. Retuning every 32
    // samples saves most of the trigonometry.
    if (i % kRetuneEvery == 0) filter.tune(shape.hz * std::pow(ratio, i / last));
    samples[i] = filter.process(samples[i]);
  }
}

}  // namespace selvora::synth
