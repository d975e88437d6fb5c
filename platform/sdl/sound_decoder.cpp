#include "platform/sdl/sound_decoder.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/sdl/sound_bank.hpp"
#include "runtime/sound_check.hpp"

namespace selvora::sdl {

namespace {

DecodedSound failure(std::string why) {
  return {{}, std::move(why)};
}

// Converts interleaved samples of any SDL format, channel count and rate to mono at kMixRate.
DecodedSound to_mix_format(const Uint8* data, Uint32 bytes, SDL_AudioFormat format, int channels,
                           int rate) {
  SDL_AudioCVT cvt;
  const int needed = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate,
                                       AUDIO_F32SYS, 1, kMixRate);
  if (needed < 0) return failure(std::string("unsupported sample format: ") + SDL_GetError());
  // Floats, for SDL to convert into in place: what it leaves there is mono float at kMixRate.
  const std::size_t room = static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult);
  std::vector<float> buffer((room + sizeof(float) - 1) / sizeof(float));
  auto* bytes_of_buffer = reinterpret_cast<Uint8*>(buffer.data());
  std::memcpy(bytes_of_buffer, data, bytes);
  std::size_t converted = bytes;
  if (needed == 1) {
    cvt.buf = bytes_of_buffer;
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) return failure(std::string("conversion: ") + SDL_GetError());
    converted = static_cast<std::size_t>(cvt.len_cvt);
  }
  // Not SDL's own conversion to 16 bits: it scales by 32767 and truncates, so that a 16-bit file
  // would not come back as it was.
  return {to_16_bit(std::span<const float>(buffer.data(), converted / sizeof(float))), {}};
}

struct WavFree {
  void operator()(Uint8* data) const { SDL_FreeWAV(data); }
};

struct OggClose {
  void operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
  }
};

}  // namespace

DecodedSound decode_wav(const std::filesystem::path& file) {
  SDL_AudioSpec wav;
  Uint8* raw = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &wav, &raw, &bytes)) {
    return failure(std::string("cannot read WAV: ") + SDL_GetError());
  }
  const std::unique_ptr<Uint8, WavFree> data(raw);
  const int frame_bytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  const SoundFacts facts{wav.channels, static_cast<double>(wav.freq),
                         frame_bytes > 0 ? static_cast<double>(bytes / frame_bytes) : 0};
  if (std::string fault = sound_fault(facts); !fault.empty()) return failure(std::move(fault));
  return to_mix_format(data.get(), bytes, wav.format, wav.channels, wav.freq);
}

DecodedSound decode_ogg(const std::filesystem::path& file) {
  std::unique_ptr<OggVorbis_File, OggClose> ogg(new OggVorbis_File);
  if (ov_fopen(file.c_str(), ogg.get()) != 0) {
    delete ogg.release();  // ov_fopen failed: there is nothing for ov_clear to free
    return failure("cannot read Ogg Vorbis (missing file or not Vorbis)");
  }
  const long rate = ov_info(ogg.get(), -1)->rate;
  const ogg_int64_t total = ov_pcm_total(ogg.get(), -1);
  for (int link = 0; link < ov_streams(ogg.get()); ++link) {
    const vorbis_info* info = ov_info(ogg.get(), link);
    const SoundFacts facts{info->channels, static_cast<double>(info->rate),
                           static_cast<double>(std::max<ogg_int64_t>(total, 1))};
    if (std::string fault = sound_fault(facts); !fault.empty()) return failure(std::move(fault));
  }
  // What the last page claims may be less than the file holds: decoding stops at the longest.
  const auto most_frames =
      static_cast<std::size_t>(kLongestSoundSeconds * static_cast<double>(rate));
  std::vector<float> mono;
  if (total > 0) mono.reserve(static_cast<std::size_t>(total));
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(ogg.get(), &pcm, 4096, &section);
    if (frames == 0) break;
    if (frames == OV_HOLE) continue;
    if (frames < 0) return failure("damaged Ogg Vorbis data");
    // Chained streams may change their channel count from one link to the next.
    const int channels = ov_info(ogg.get(), section)->channels;
    for (long i = 0; i < frames; ++i) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      mono.push_back(sum / static_cast<float>(channels));
    }
    if (mono.size() > most_frames)
      return failure(sound_fault({1, double(rate), double(mono.size())}));
  }
  if (mono.empty()) return failure(sound_fault({1, static_cast<double>(rate), 0}));
  if (rate == kMixRate) return {to_16_bit(mono), {}};
  return to_mix_format(reinterpret_cast<const Uint8*>(mono.data()),
                       static_cast<Uint32>(mono.size() * sizeof(float)), AUDIO_F32SYS, 1,
                       static_cast<int>(rate));
}

std::vector<std::int16_t> to_16_bit(std::span<const float> samples) {
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
    return static_cast<std::int16_t>(
        std::clamp(std::lround(s * kSampleFullScale), -32768L, 32767L));
  });
  return out;
}

}  // namespace selvora::sdl
