/*
 * Loads the sounds named in a JSON manifest into a bank that looks them up by name. A fault in the
 * manifest as a whole gives one error and an empty bank; a fault in one entry gives an error for
 * it, and the loop goes on with the rest. Decoders are chosen by file extension and report failure
 * as text in their result, which the loader prefixes with the manifest and the sound's name.
 */
#include "platform/sdl/sound_bank.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/sdl/device_log.hpp"
#include "platform/sdl/sound_decoder.hpp"

namespace selvora::sdl {

void SoundBank::add(const std::string& name, std::vector<std::int16_t> samples, double length_ms) {
  assets_[name] = SoundAsset{std::move(samples), length_ms};
}

// The pointer leads into the map. Adding other names leaves it valid, but adding this name again
// changes the asset it points to.
const SoundAsset* SoundBank::find(const std::string& name) const {
  const auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : &it->second;
}

namespace {

std::string lowercase_extension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // Taken as unsigned char because tolower is undefined for negative values other than EOF, which
  // a plain char can hold for bytes outside ASCII.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

DecodedSound decode(const std::filesystem::path& file) {
  const std::string ext = lowercase_extension(file);
  if (ext == ".wav") return decode_wav(file);
  if (ext == ".ogg") return decode_ogg(file);
  return {{}, "not a .wav or .ogg file"};
}

}  // namespace

SoundBankLoad load_sound_bank(const std::filesystem::path& manifest) {
  SoundBankLoad load;
  const std::string where = manifest.string();
  std::ifstream in(manifest);
  if (!in) {
    load.errors.push_back(where + ": cannot open the sound manifest");
    return load;
  }
  // With exceptions off, a syntax error comes back as a discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    load.errors.push_back(where + ": not valid JSON");
    return load;
  }
  if (!doc.is_object()) {
    load.errors.push_back(where + ": not a JSON object of sounds");
    return load;
  }
  const std::filesystem::path folder = manifest.parent_path();
  for (const auto& [name, entry] : doc.items()) {
    const std::string place = where + ": sound \"" + name + "\"";
    // The order matters: contains must come before [], since looking up a missing key in a const
    // JSON object is undefined.
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() ||
        !entry.contains("length_ms") || !entry["length_ms"].is_number() ||
        entry["length_ms"].get<double>() <= 0) {
      load.errors.push_back(place + ": needs \"file\" (a string) and \"length_ms\" (above 0)");
      continue;
    }
    const std::filesystem::path file = folder / entry["file"].get<std::string>();
    DecodedSound sound = decode(file);
    if (!sound.error.empty()) {
      load.errors.push_back(place + ": " + file.string() + ": " + sound.error);
      continue;
    }
    const double length_ms = entry["length_ms"].get<double>();
    // One sample is one frame here, as the sound is mono: 4410 samples at 44100 a second are 100
    // ms.
    const double decoded_ms = 1000.0 * static_cast<double>(sound.samples.size()) / kMixRate;
    // A mismatch is only logged: the sound is still added, with the manifest's length rather than
    // the decoded one.
    if (std::abs(decoded_ms - length_ms) > 1) {
      log_warning(place + ": length_ms is " + std::to_string(length_ms) + " but " + file.string() +
                  " lasts " + std::to_string(decoded_ms) + " ms");
    }
    load.bank.add(name, std::move(sound.samples), length_ms);
  }
  return load;
}

}  // namespace selvora::sdl
