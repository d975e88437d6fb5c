/*
 * Samples pass through libvorbis, which turns them into packets, and libogg, which packs those
 * into pages that are appended to the output bytes. The calls have a fixed order: headers first,
 * then the samples in chunks, then one empty call that ends the stream. Leaving out the last call
 * would lose the audio still held in the encoder and in the unfinished page.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "encode.hpp"
#include "recipe.hpp"

namespace selvora::synth {
namespace {

/// The encoder's C state, released in reverse order of setup.
class VorbisEncoder {
 public:
  VorbisEncoder(double quality, std::uint32_t serial) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, static_cast<float>(quality)) != 0) {
      // The destructor does not run when a constructor throws, so the one structure set up so far
      // is released by hand.
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refused quality " + std::to_string(quality));
    }
    vorbis_comment_init(&comment_);
    vorbis_comment_add_tag(&comment_, "ENCODER", "selvora_synth");
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, static_cast<int>(serial));
  }
  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // The C structures point at each other, so a copy would refer to the original's state and
  // release it a second time.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  // A decoder needs these three packets, in this order, before any audio.
  void write_headers(std::vector<std::uint8_t>& out) {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &id);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) append(page, out);  // audio starts on a new page
  }

  /// Feeds samples; an empty span marks the end of the stream.
  void write_samples(const double* samples, int count, std::vector<std::uint8_t>& out) {
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp_, count);
      for (int i = 0; i < count; ++i) buffer[0][i] = static_cast<float>(samples[i]);
    }
    vorbis_analysis_wrote(&dsp_, count);
    // One chunk may complete several blocks or none, so everything ready is drained before more
    // samples come in.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is taken here: the block goes to the bitrate manager, which hands out packets in
      // the inner loop.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) append(page, out);
      }
    }
    // Pages normally leave when libogg finds them full enough; at the end the remainder is forced
    // out.
    if (count == 0) {
      ogg_page page;
      while (ogg_stream_flush(&stream_, &page) != 0) append(page, out);
    }
  }

 private:
  static void append(const ogg_page& page, std::vector<std::uint8_t>& out) {
    // The page points into memory owned by the stream, so its bytes are copied before the next
    // libogg call.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

std::vector<std::uint8_t> encode_ogg(const std::vector<double>& samples, double quality,
                                     std::uint32_t serial) {
  VorbisEncoder encoder(quality, serial);
  std::vector<std::uint8_t> out;
  encoder.write_headers(out);
  constexpr std::size_t kChunk = 4096;
  // 10000 samples go in as 4096, 4096 and 1808. With no samples the loop is skipped, and headers
  // and end are still written.
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    const std::size_t count = std::min(kChunk, samples.size() - at);
    encoder.write_samples(samples.data() + at, static_cast<int>(count), out);
  }
  encoder.write_samples(nullptr, 0, out);
  return out;
}

}  // namespace selvora::synth
