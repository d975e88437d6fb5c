#include "platform/sdl/arriving_mixer.hpp"

namespace selvora::sdl {

SdlMixer& ArrivingMixer::mixer() const {
  if (!mixer_) mixer_ = coming_.get();
  return *mixer_;
}

}  // namespace selvora::sdl
