/*
 * Sets up the devices of a windowless run once and lends them to each stage made.
 */
#include "runtime/headless/headless_world.hpp"

namespace selvora {

// events() chooses between `trace` and `quiet`, so both must stay declared ahead of the devices
// built with it.
HeadlessWorld::HeadlessWorld(const Library& lib, std::ostream* trace_out,
                             const std::string& data_dir)
    : library(lib),
      trace(trace_out ? std::optional<Trace>(std::in_place, *trace_out, clock) : std::nullopt),
      stores(data_dir, events()),
      sound(lib, clock, events()),
      web(events()),
      outside(events()) {}

Stage& HeadlessWorld::make_stage(const Behaviours& behaviours, const StageDef& def) {
  // Destroys the old stage first, so two stages never share the devices.
  stage.reset();
  stage = std::make_unique<Stage>(library, behaviours,
                                  Services{clock, sound, def.web ? *def.web : web, outside, stores,
                                           events(), def.device, def.renderer, def.fields});
  return *stage;
}

}  // namespace selvora
