#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "recipe.hpp"

namespace selvora::synth {

/// A recipe file that cannot be used; the message names the file and the place in it.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses a recipe book from JSON text. `origin` names the source in error messages.
RecipeBook parse_recipes(const std::string& text, const std::string& origin);

RecipeBook load_recipes(const std::filesystem::path& path);

/// "C5" -> 523.25 Hz; sharps with '#', flats with 'b'.
double note_frequency(const std::string& name);

}  // namespace selvora::synth
