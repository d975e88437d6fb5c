#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace selvora {

/// What a sound file says of itself: its channels, its rate in Hz and its length in frames (one
/// sample of every channel).
struct SoundFacts {
  int channels = 0;
  double rate = 0;
  double frames = 0;
};

/// The bounds of what the book's sounds can be: beyond them a file is surely not one of its
/// sounds, and decoding it could take without end.
inline constexpr int kMostSoundChannels = 2;
inline constexpr double kLeastSoundRate = 8000, kMostSoundRate = 96000;
inline constexpr double kLongestSoundSeconds = 600;

/// Why a sound of these facts is not one the book plays (no sound at all, too many channels, a
/// rate or a length beyond the bounds), or "".
std::string sound_fault(const SoundFacts& facts);

/// What a sound file's header says, or why it says nothing.
struct SoundRead {
  std::optional<SoundFacts> facts;
  std::string fault;  ///< set when there are no facts
};

/// Reads the facts of a WAV file (its "fmt " and "data" chunks) or an Ogg Vorbis file (its
/// identification header and its last page's position) without decoding it.
SoundRead read_sound_file(const std::filesystem::path& file);

/// The file's facts checked: "" or what is wrong with the file.
std::string check_sound_file(const std::filesystem::path& file);

}  // namespace selvora
