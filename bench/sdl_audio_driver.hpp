#pragma once

// The audio device the device's benchmarks play on.

#include <string>

namespace selvora::bench {

/// The system's audio device where there is one (opened once to see); where there is none, SDL's
/// disk driver writing to /dev/null, which takes buffers at the pace a device would. Returns the
/// driver's name. SDL_AUDIODRIVER in the environment decides where it is set.
std::string choose_audio_driver();

}  // namespace selvora::bench
