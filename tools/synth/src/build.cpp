/*
 * Turns recipes into Ogg files and a JSON manifest. build_all renders the recipes in parallel and
 * starts writing only once all of them have succeeded, so a recipe that throws leaves no new sound
 * file. The manifest is written last.
 */
#include "build.hpp"

#include <cmath>
#include <fstream>
#include <future>

#include "encode.hpp"
#include "random.hpp"
#include "recipe_parser.hpp"
#include "render.hpp"

namespace selvora::synth {
namespace {

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw RecipeError(path.string() + ": cannot be written");
}

}  // namespace

Asset build_asset(const Recipe& recipe, double ogg_quality) {
  const std::vector<double> samples = render_recipe(recipe);
  Asset asset;
  asset.file = recipe.file_name();
  // Rounded to the nearest millisecond: 66150 samples at 44100 Hz give 1500.
  asset.length_ms = std::lround(static_cast<double>(samples.size()) * 1000.0 / kSampleRate);
  asset.bytes = encode_ogg(samples, ogg_quality, static_cast<std::uint32_t>(recipe.seed));
  return asset;
}

nlohmann::json manifest_of(const std::vector<Recipe>& recipes, const std::vector<Asset>& assets) {
  nlohmann::json manifest = nlohmann::json::object();
  // Pairs by index, so `assets` must follow the order of `recipes`.
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    manifest[recipes[i].name] = {{"file", assets[i].file}, {"length_ms", assets[i].length_ms}};
  }
  return manifest;
}

nlohmann::json build_all(const RecipeBook& book, const std::filesystem::path& out_dir) {
  std::error_code error;
  std::filesystem::create_directories(out_dir, error);
  if (error) throw RecipeError(out_dir.string() + ": cannot be created: " + error.message());

  // Each recipe renders on its own; the results do not depend on the order.
  std::vector<std::future<Asset>> pending;
  for (const Recipe& recipe : book.recipes) {
    // The captured references point into `book`, which outlives the tasks: should a get() below
    // throw, destroying the remaining futures still waits for their threads.
    pending.push_back(std::async(
        std::launch::async, [&recipe, &book] { return build_asset(recipe, book.ogg_quality); }));
  }
  std::vector<Asset> assets;
  // Collecting in recipe order, whichever finishes first, keeps assets[i] matched to recipes[i];
  // get() rethrows what a render threw.
  for (auto& future : pending) assets.push_back(future.get());

  for (const Asset& asset : assets) {
    write_file(out_dir / asset.file, std::string(asset.bytes.begin(), asset.bytes.end()));
  }
  const nlohmann::json manifest = manifest_of(book.recipes, assets);
  write_file(out_dir / "sounds.json", manifest.dump(2) + "\n");
  return manifest;
}

}  // namespace selvora::synth
