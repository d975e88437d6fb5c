#pragma once

#include <optional>

namespace selvora {

// The stores on the device and their keys.
inline constexpr const char* kStoreLivello = "VariabileLivello";
inline constexpr const char* kKeyLivello = "VarLivello";
inline constexpr const char* kStoreLivelloEseguito = "VariabileLivelloEseguito";
inline constexpr const char* kKeyLivelloEseguito = "VarLivelloEseguito";
inline constexpr const char* kStoreBottoneHome = "VariabiliBottoneHome";
inline constexpr const char* kKeyBottoneHome = "VarBottoneHome";    ///< tablet button
inline constexpr const char* kKeyBottoneHome1 = "VarBottoneHome1";  ///< phone button

/// The story counter's cycle start for a stored `VarLivello` (absent or not a number counts as
/// 0): 0 to 17 give 0, anything else below 36 gives 18, below 55 gives 36, and larger values
/// stay (as whole numbers, at most the largest int).
int cycle_start(std::optional<double> stored);

}  // namespace selvora
