/*
 * Probes with a throwaway mixer; when that is silent it sets SDL's environment variables, so it
 * must run before the measured mixer is opened.
 */
#include "sdl_audio_driver.hpp"

#include <cstdlib>

#include "platform/sdl/sdl_mixer.hpp"

namespace selvora::bench {

std::string choose_audio_driver() {
  if (std::getenv("SDL_AUDIODRIVER")) return std::getenv("SDL_AUDIODRIVER");
  {
    const sdl::SdlMixer probe{sdl::SoundBank{}};
    if (!probe.silent()) return SDL_GetCurrentAudioDriver();
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  return "disk";
}

}  // namespace selvora::bench
