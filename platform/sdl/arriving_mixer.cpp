/*
 * Makes the mixer once, on another thread if begun, else at first use, and keeps it.
 */
#include "platform/sdl/arriving_mixer.hpp"

namespace selvora::sdl {

void ArrivingMixer::begin() {
  if (!mixer_ && !coming_.valid()) coming_ = std::async(std::launch::async, make_);
}

SdlMixer& ArrivingMixer::mixer() const {
  if (!mixer_) mixer_ = coming_.valid() ? coming_.get() : make_();
  return *mixer_;
}

}  // namespace selvora::sdl
