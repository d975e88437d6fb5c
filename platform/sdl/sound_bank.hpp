#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace selvora::sdl {

/// The rate at which every sound is held and mixed.
constexpr int kMixRate = 44100;

/// Sounds are held as 16-bit samples, half the memory of floats and as fine as the files they
/// come from; they are mixed in float, where a sample s stands for s / kSampleFullScale.
constexpr float kSampleFullScale = 32768;

/// A decoded sound: mono samples at kMixRate and the length of one pass as the manifest gives it.
struct SoundAsset {
  std::vector<std::int16_t> samples;
  double length_ms = 0;
};

/// The sound assets by name, decoded once and then only read.
class SoundBank {
 public:
  /// Adds or replaces the asset `name`.
  void add(const std::string& name, std::vector<std::int16_t> samples, double length_ms);
  /// The asset `name`, or nullptr when there is none.
  const SoundAsset* find(const std::string& name) const;
  std::size_t size() const { return assets_.size(); }

 private:
  std::unordered_map<std::string, SoundAsset> assets_;
};

/// A bank with every sound that could be read, and a message for each one that could not.
struct SoundBankLoad {
  SoundBank bank;
  std::vector<std::string> errors;
};

/// Reads a manifest like content/sounds/sounds.json ({"NAME": {"file": F, "length_ms": N}})
/// and decodes every file it names (WAV or Ogg Vorbis, relative to the manifest's folder).
SoundBankLoad load_sound_bank(const std::filesystem::path& manifest);

}  // namespace selvora::sdl
