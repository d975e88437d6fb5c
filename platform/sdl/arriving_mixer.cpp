#include "platform/sdl/arriving_mixer.hpp"

namespace selvora::sdl {

void ArrivingMixer::begin() {
  if (!mixer_ && !coming_.valid()) coming_ = std::async(std::launch::async, make_);
}

SdlMixer& ArrivingMixer::mixer() const {
  if (!mixer_) {
    mixer_ = coming_.valid() ? coming_.get() : make_();
    mixer_->set_gain(gain_);
  }
  return *mixer_;
}

void ArrivingMixer::set_gain(double gain) {
  gain_ = gain;
  if (mixer_) mixer_->set_gain(gain);
}

}  // namespace selvora::sdl
