#pragma once

#include <memory>

#include "core/root_state.hpp"
#include "runtime/behaviour.hpp"

namespace selvora {

/// Binds every clip class of the book to its code, the main timeline included.
void install_book(Behaviours& behaviours);

}  // namespace selvora
