#include "core/book.hpp"

#include "core/main_timeline.hpp"

namespace selvora {

namespace {

// The subsystems that script the main timeline, in the order their parts are made.
std::vector<MainTimeline::MakePart> main_parts() {
  return {};
}

}  // namespace

void install_book(Behaviours& behaviours) {
  behaviours.add("main", [](Clip& c) { return std::make_unique<MainTimeline>(c, main_parts()); });
}

}  // namespace selvora
