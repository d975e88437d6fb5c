/*
 * Every sample feeds six damped combs in parallel; their sum is scaled, runs through three
 * all-passes in series and is mixed with the dry sample. The delay lines start at zero and last
 * for one call, so nothing rings over into the next. Samples are changed in place and the length
 * stays the same.
 */
#include "reverb.hpp"

#include <array>
#include <cstddef>

namespace selvora::synth {
namespace {

class Comb {
 public:
  Comb(std::size_t length, double feedback, double damping)
      : buffer_(length, 0.0), feedback_(feedback), damping_(damping) {}
  double process(double x) {
    // Read before the slot is overwritten, so the output lags the input by exactly the buffer
    // length, which must not be zero.
    const double out = buffer_[pos_];
    // A low-pass inside the feedback loop: higher damping keeps more of the old value, so high
    // frequencies die away first.
    low_ = out * (1 - damping_) + low_ * damping_;
    buffer_[pos_] = x + low_ * feedback_;
    pos_ = (pos_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<double> buffer_;
  double feedback_;
  double damping_;
  double low_ = 0;
  std::size_t pos_ = 0;
};

class Allpass {
 public:
  explicit Allpass(std::size_t length) : buffer_(length, 0.0) {}
  double process(double x) {
    const double delayed = buffer_[pos_];
    buffer_[pos_] = x + delayed * 0.5;
    pos_ = (pos_ + 1) % buffer_.size();
    return delayed - x;
  }

 private:
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
};

}  // namespace

void apply_reverb(const Reverb& reverb, std::vector<double>& samples) {
  // Mutually prime delays (in samples at 44.1 kHz) keep the echoes from lining up.
  constexpr std::array<std::size_t, 6> kCombs{1116, 1188, 1277, 1356, 1422, 1491};
  constexpr std::array<std::size_t, 3> kAllpasses{556, 441, 341};
  // Size 0 gives 0.7 and size 1 gives 0.98; echoes die away only while this stays below 1.
  const double feedback = 0.7 + 0.28 * reverb.size;
  const double damping = 0.2 + 0.6 * reverb.damping;
  std::vector<Comb> combs;
  for (std::size_t length : kCombs) combs.emplace_back(length, feedback, damping);
  std::vector<Allpass> allpasses;
  for (std::size_t length : kAllpasses) allpasses.emplace_back(length);

  constexpr double kWetLevel = 0.25;
  for (double& s : samples) {
    double wet = 0;
    for (Comb& comb : combs) wet += comb.process(s);
    // With six combs this is 0.25 / 6 * 4 = 1/6, the average of the combs.
    wet *= kWetLevel / static_cast<double>(combs.size()) * 4;
    for (Allpass& allpass : allpasses) wet = allpass.process(wet);
    s = s * (1 - reverb.mix) + wet * reverb.mix;
  }
}

}  // namespace selvora::synth
