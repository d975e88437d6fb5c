#pragma once

#include <functional>
#include <vector>

#include "core/main_timeline.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/library.hpp"
#include "runtime/needs.hpp"

namespace selvora {

/// What each subsystem adds to the book: behaviours for its clip classes, parts of the main
/// timeline, and what those parts need of the content. Every folder's installers take it; the
/// book/ library calls them all.
struct BookParts {
  Behaviours& behaviours;
  std::vector<MainTimeline::MakePart> main_parts;
  std::vector<Behaviours::Declare> main_needs;

  /// Adds a part of the main timeline of type T (constructed from the MainTimeline).
  template <class T>
  void add_main_part(Behaviours::Declare needs = nullptr) {
    main_parts.push_back([](MainTimeline& m) { return std::make_unique<T>(m); });
    if (needs) main_needs.push_back(std::move(needs));
  }
};

}  // namespace selvora
