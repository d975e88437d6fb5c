#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace selvora::sdl {

/// Decoded mono samples at kMixRate, or an error that says why there are none.
struct DecodedSound {
  std::vector<float> samples;
  std::string error;
};

/// Decodes a WAV file (any format SDL reads), mixed down to mono and converted to kMixRate.
DecodedSound decode_wav(const std::filesystem::path& file);
/// Decodes an Ogg Vorbis file, mixed down to mono and converted to kMixRate.
DecodedSound decode_ogg(const std::filesystem::path& file);

}  // namespace selvora::sdl
