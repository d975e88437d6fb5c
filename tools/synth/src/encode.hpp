#pragma once

#include <cstdint>
#include <vector>

namespace selvora::synth {

/// Ogg Vorbis mono at 44100 Hz. `serial` names the logical stream; a fixed one keeps the bytes
/// reproducible.
std::vector<std::uint8_t> encode_ogg(const std::vector<double>& samples, double quality,
                                     std::uint32_t serial);

}  // namespace selvora::synth
