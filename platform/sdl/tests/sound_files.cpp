/*
 * Makes real sound files for the tests to decode. The WAV writer lays out the header by hand, byte
 * by byte, and the Ogg writer runs libvorbis and passes its packets through libogg, which groups
 * them into pages. Both finish the file when their stream goes out of scope, so it can be read as
 * soon as they return.
 */
#include "sound_files.hpp"

#include <vorbis/vorbisenc.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace selvora::sdl::testing {

namespace {

// Lowest byte first, as WAV requires, whatever the machine's own order: 44100 (0xAC44) is written
// as 44 AC 00 00.
void put32(std::ofstream& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                         static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

void put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

// A page only points into the stream's own buffers, so it must be written before the next call on
// that stream.
void write_page(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void write_wav16(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                 int channels, int rate) {
  std::ofstream out(file, std::ios::binary);
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
  // the data chunk's header, then the samples.
  put32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame: 22050 Hz stereo gives 88200 and 4.
  put32(out, static_cast<std::uint32_t>(rate * channels * 2));
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, data_bytes);
  for (const std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
}

void write_ogg(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
               std::int64_t last_position) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, 0.5f) != 0) throw std::runtime_error("vorbis init");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::ofstream out(file, std::ios::binary);

  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  // Flushing closes the page after the three headers, since Vorbis requires the sound to start on
  // a fresh one.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) write_page(out, page);

  // Moves every block the encoder has ready through to the file; it runs once for the samples and
  // once for the tail.
  const auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        // Only the final packet carries the end mark, and its position becomes that of the page it
        // ends on.
        if (packet.e_o_s && last_position > 0) packet.granulepos = last_position;
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) write_page(out, page);
      }
    }
  };
  const int count = static_cast<int>(samples.size());
  float** buffer = vorbis_analysis_buffer(&dsp, count);
  std::memcpy(buffer[0], samples.data(), samples.size() * sizeof(float));
  vorbis_analysis_wrote(&dsp, count);
  drain();
  // Zero samples means the end: the encoder then releases its last blocks and marks the final
  // packet. Without this, the tail would be lost and last_position never used.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) write_page(out, page);

  // The info goes last, because the encoder state refers to it until cleared.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

}  // namespace selvora::sdl::testing
