#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace selvora::sdl::testing {

/// Writes a 16-bit PCM WAV file of interleaved `samples`.
void write_wav16(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                 int channels, int rate);
/// Encodes mono `samples` (-1 to 1) as an Ogg Vorbis file; a `last_position` above 0 stands
/// in the last page in place of the true length, as a damaged or hostile file's would.
void write_ogg(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
               std::int64_t last_position = 0);

}  // namespace selvora::sdl::testing
