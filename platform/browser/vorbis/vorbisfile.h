#pragma once

// libvorbisfile's interface, the part the desktop's sound decoder uses
// (platform/sdl/sound_decoder.cpp), on stb_vorbis: the browser build, which has no libvorbis,
// decodes the book's Ogg Vorbis sounds with the desktop's code through it. One logical stream
// per file, as stb_vorbis reads them.

#include <cstdint>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

using ogg_int64_t = std::int64_t;

constexpr long OV_HOLE = -3;

struct vorbis_info {
  int channels = 0;
  long rate = 0;
};

struct OggVorbis_File {
  stb_vorbis* stream = nullptr;
  vorbis_info info;
};

inline int ov_fopen(const char* path, OggVorbis_File* file) {
  int error = 0;
  file->stream = stb_vorbis_open_filename(path, &error, nullptr);
  if (!file->stream) return -1;
  const stb_vorbis_info info = stb_vorbis_get_info(file->stream);
  file->info = {info.channels, static_cast<long>(info.sample_rate)};
  return 0;
}

inline int ov_clear(OggVorbis_File* file) {
  if (file->stream) stb_vorbis_close(file->stream);
  file->stream = nullptr;
  return 0;
}

inline long ov_streams(OggVorbis_File*) {
  return 1;
}

inline vorbis_info* ov_info(OggVorbis_File* file, int) {
  return &file->info;
}

inline ogg_int64_t ov_pcm_total(OggVorbis_File* file, int) {
  return stb_vorbis_stream_length_in_samples(file->stream);
}

// The next samples, one array per channel; 0 at the end of the stream (or where it is damaged).
inline long ov_read_float(OggVorbis_File* file, float*** pcm, int, int* section) {
  *section = 0;
  int channels = 0;
  return stb_vorbis_get_frame_float(file->stream, &channels, pcm);
}
