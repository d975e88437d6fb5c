#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "recipe.hpp"

namespace selvora::synth {

/// A rendered asset: the bytes of its file and the length of one pass.
struct Asset {
  std::string file;
  std::vector<std::uint8_t> bytes;
  long length_ms = 0;
};

Asset build_asset(const Recipe& recipe, double ogg_quality);

/// {"NAME": {"file": ..., "length_ms": ...}, ...}, sorted by name.
nlohmann::json manifest_of(const std::vector<Recipe>& recipes, const std::vector<Asset>& assets);

/// Renders every recipe into `out_dir` and writes the manifest `sounds.json` beside the files.
/// Returns the manifest.
nlohmann::json build_all(const RecipeBook& book, const std::filesystem::path& out_dir);

}  // namespace selvora::synth
