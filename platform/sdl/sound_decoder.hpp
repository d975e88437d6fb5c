#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace selvora::sdl {

/// Decoded mono 16-bit samples at kMixRate, or an error that says why there are none.
struct DecodedSound {
  std::vector<std::int16_t> samples;
  std::string error;
};

/// Decodes a WAV file (any format SDL reads), mixed down to mono and converted to kMixRate.
DecodedSound decode_wav(const std::filesystem::path& file);
/// Decodes an Ogg Vorbis file, mixed down to mono and converted to kMixRate.
DecodedSound decode_ogg(const std::filesystem::path& file);

/// Float samples (full scale at ±1) as 16-bit ones: rounded to the nearest step, and held at full
/// scale beyond it (resampling may overshoot a loud sound a little) rather than wrapped around.
std::vector<std::int16_t> to_16_bit(std::span<const float> samples);

}  // namespace selvora::sdl
