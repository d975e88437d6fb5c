#pragma once

#include "runtime/stores.hpp"

namespace selvora {

/// The stores the saver writes, the book's own three.
inline constexpr const char* kSavedStores[] = {"VariabileLivello", "VariabileLivelloEseguito",
                                               "VariabiliBottoneHome"};

/// What one generation of the saver puts in a store: two keys, so that half of a generation
/// cannot pass for a whole one.
inline void write_generation(Store& store, long generation) {
  store.set("generation", double(generation));
  store.set("check", -double(generation));
}

}  // namespace selvora
