/*
 * A fixed 44-byte header is followed by the samples, all built in memory with the low byte first,
 * as WAV requires on any host.
 */
#include <algorithm>
#include <cmath>

#include "encode.hpp"
#include "recipe.hpp"

namespace selvora::synth {
namespace {

// 0x1234 goes out as 34, then 12.
void put_u16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put_u16(out, value & 0xFFFF);
  put_u16(out, value >> 16);
}

// The array type admits four-letter literals; the closing zero is not written.
void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const std::vector<double>& samples) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  put_tag(out, "RIFF");
  // This size leaves out the tag and the size field themselves, 8 of the 44 header bytes.
  put_u32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);  // size of the PCM format block
  put_u16(out, 1);   // PCM
  put_u16(out, 1);   // mono
  put_u32(out, kSampleRate);
  put_u32(out, kSampleRate * kBytesPerSample);
  put_u16(out, kBytesPerSample);
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  for (double s : samples) {
    // A sample of 1.0 gives 32767 and -1.0 gives -32767; louder input is cut off at the limits
    // instead of wrapping round.
    const long value = std::clamp(std::lround(s * 32767.0), -32768L, 32767L);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  return out;
}

}  // namespace selvora::synth
