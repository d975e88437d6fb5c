/*
 * Puts off making the mixer: it comes from a background future, or directly from make_ on first
 * need, and both ways end in adopt.
 */
#include "platform/sdl/arriving_mixer.hpp"

#include <chrono>

namespace selvora::sdl {

void ArrivingMixer::begin() {
  if (!mixer_ && !coming_.valid()) coming_ = std::async(std::launch::async, make_);
}

SdlMixer& ArrivingMixer::mixer() const {
  if (!mixer_) adopt(coming_.valid() ? coming_.get() : make_());
  return *mixer_;
}

SdlMixer* ArrivingMixer::arrived() const {
  const bool ready =
      coming_.valid() && coming_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  if (!mixer_ && ready) adopt(coming_.get());
  return mixer_.get();
}

void ArrivingMixer::adopt(std::unique_ptr<SdlMixer> made) const {
  mixer_ = std::move(made);
  // The gain may have been set while no mixer existed, so the remembered value is applied here.
  mixer_->set_gain(gain_);
}

void ArrivingMixer::set_gain(double gain) {
  gain_ = gain;
  if (mixer_) mixer_->set_gain(gain);
}

}  // namespace selvora::sdl
