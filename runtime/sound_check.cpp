#include "runtime/sound_check.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace selvora {

namespace {

namespace fs = std::filesystem;

std::uint64_t little_endian(const char* bytes, int count) {
  std::uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
  return v;
}

std::string bytes_at(std::ifstream& in, std::uint64_t at, std::size_t count) {
  std::string bytes(count, '\0');
  in.clear();
  in.seekg(static_cast<std::streamoff>(at));
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// A RIFF WAVE file: its chunks in turn, each an id, a length and that many bytes (padded to an
// even length), until both "fmt " and "data" are found.
SoundRead wav_facts(std::ifstream& in, std::uint64_t size) {
  if (bytes_at(in, 0, 4) != "RIFF" || bytes_at(in, 8, 4) != "WAVE") return {{}, "not a WAV file"};
  std::optional<std::string> format;
  std::optional<std::uint64_t> data_bytes;
  // A WAV file holds a few chunks: one that has not shown both among its first 64 is not one.
  constexpr int kMostChunks = 64;
  int chunks = 0;
  for (std::uint64_t at = 12; at + 8 <= size && !(format && data_bytes) && chunks < kMostChunks;
       ++chunks) {
    const std::string head = bytes_at(in, at, 8);
    const std::uint64_t length = little_endian(head.data() + 4, 4);
    if (head.starts_with("fmt "))
      format = bytes_at(in, at + 8, std::min<std::uint64_t>(length, 16));
    if (head.starts_with("data")) data_bytes = std::min(length, size - at - 8);
    at += 8 + length + (length & 1);
  }
  if (!format || format->size() < 16) return {{}, "a WAV file without its format"};
  SoundFacts facts;
  facts.channels = static_cast<int>(little_endian(format->data() + 2, 2));
  facts.rate = static_cast<double>(little_endian(format->data() + 4, 4));
  const auto block = little_endian(format->data() + 12, 2);
  facts.frames = data_bytes && block > 0 ? static_cast<double>(*data_bytes / block) : 0;
  return {facts, ""};
}

// An Ogg Vorbis file: the channels and rate from the identification header in its first page,
// the length from the position of the last page that gives one.
SoundRead ogg_facts(std::ifstream& in, std::uint64_t size) {
  constexpr std::size_t kPageHead = 27;
  const std::string first = bytes_at(in, 0, kPageHead + 255 + 30);
  if (first.size() < kPageHead || !first.starts_with("OggS")) return {{}, "not an Ogg file"};
  const std::size_t packet = kPageHead + static_cast<unsigned char>(first[26]);
  if (first.size() < packet + 16 || first.compare(packet, 7, "\x01vorbis") != 0)
    return {{}, "not Ogg Vorbis"};
  SoundFacts facts;
  facts.channels = static_cast<unsigned char>(first[packet + 11]);
  facts.rate = static_cast<double>(little_endian(first.data() + packet + 12, 4));
  // The last pages are within the file's last 64 KB: a page holds less.
  constexpr std::uint64_t kTail = 65536;
  const std::uint64_t from = size > kTail ? size - kTail : 0;
  const std::string tail = bytes_at(in, from, static_cast<std::size_t>(size - from));
  for (auto at = tail.rfind("OggS"); at != std::string::npos;
       at = at == 0 ? std::string::npos : tail.rfind("OggS", at - 1)) {
    if (at + 14 > tail.size()) continue;
    const std::uint64_t granule = little_endian(tail.data() + at + 6, 8);
    if (granule == ~std::uint64_t{0}) continue;  // no packet ends on this page
    facts.frames = static_cast<double>(granule);
    break;
  }
  return {facts, ""};
}

}  // namespace

std::string sound_fault(const SoundFacts& facts) {
  if (facts.channels < 1 || facts.channels > kMostSoundChannels)
    return std::to_string(facts.channels) + " channels (the book's sounds have 1 or 2)";
  if (!(facts.rate >= kLeastSoundRate && facts.rate <= kMostSoundRate))
    return "a rate of " + std::to_string(static_cast<long long>(std::min(facts.rate, 1e18))) +
           " Hz (the book's sounds have 8000 to 96000)";
  if (!(facts.frames > 0)) return "no sound in it";
  if (facts.frames / facts.rate > kLongestSoundSeconds)
    return "longer than " + std::to_string(static_cast<int>(kLongestSoundSeconds / 60)) +
           " minutes";
  return "";
}

SoundRead read_sound_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  const std::uint64_t size = fs::file_size(file, ec);
  if (!in || ec) return {{}, "cannot be read"};
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".wav") return wav_facts(in, size);
  if (ext == ".ogg") return ogg_facts(in, size);
  return {{}, "not a .wav or .ogg file"};
}

std::string check_sound_file(const fs::path& file) {
  const SoundRead read = read_sound_file(file);
  return read.facts ? sound_fault(*read.facts) : read.fault;
}

}  // namespace selvora
