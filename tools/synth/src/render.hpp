#pragma once

#include <vector>

#include "recipe.hpp"

namespace selvora::synth {

/// Renders one pass of a recipe: exactly `recipe.sample_count()` samples whose peak sits at the
/// recipe's peak level. A loop's end runs seamlessly into its start. Throws RecipeError for a
/// recipe that renders silence.
std::vector<double> render_recipe(const Recipe& recipe);

}  // namespace selvora::synth
