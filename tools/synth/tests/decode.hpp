/*
 * Decodes Ogg Vorbis bytes held in memory into the float samples of their first channel, feeding
 * libvorbisfile through a read callback instead of from disk.
 */
#pragma once

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace selvora::synth {

struct MemoryReader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;

  static std::size_t read(void* out, std::size_t size, std::size_t count, void* self) {
    auto* m = static_cast<MemoryReader*>(self);
    // The last read is cut to the bytes left; after that it returns 0, which means end of data.
    const std::size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    return n / size;
  }
};

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // empty when the bytes are no Ogg Vorbis stream
};

/// Decodes an Ogg Vorbis file the way a player would.
inline Decoded decode_ogg(const std::vector<std::uint8_t>& bytes) {
  MemoryReader reader{&bytes};
  OggVorbis_File file;
  // Without seek and tell, libvorbisfile reads the bytes once from front to back; without close,
  // the vector stays with the caller.
  const ov_callbacks callbacks{MemoryReader::read, nullptr, nullptr, nullptr};
  Decoded decoded;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return decoded;
  decoded.channels = ov_info(&file, -1)->channels;
  decoded.rate = ov_info(&file, -1)->rate;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n <= 0) break;
    decoded.samples.insert(decoded.samples.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&file);
  return decoded;
}

}  // namespace selvora::synth
