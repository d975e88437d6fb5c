#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

#include "runtime/behaviour.hpp"
#include "runtime/library.hpp"

namespace selvora {

/// One monkey run: its seed decides the device, the language, the network and every event.
struct MonkeyPlan {
  uint64_t seed = 1;
  long events = 100000;
  std::string data_dir;            ///< where the stores live; an empty folder at the start
  std::ostream* script = nullptr;  ///< when given, the run written as a scenario script
};

/// What a run did, and the first fault it found.
struct MonkeyReport {
  long events = 0;
  double played_ms = 0;  ///< on the virtual clock, over all launches
  int launches = 0;
  long saves = 0;
  int highest_count = 0;         ///< the furthest the story counter went
  std::set<std::string> scenes;  ///< every scene of the main timeline it reached
  std::string fault;             ///< empty when every check held after every event
};

/// Plays the book headless, through the scenario runner's commands, with random events; after
/// each event the story counter and the stores are checked. The book closes when the back key
/// leaves it, and at times is killed; either way it is launched again on the same stores.
MonkeyReport run_monkey(const Library& library, const Behaviours& behaviours,
                        const MonkeyPlan& plan);

}  // namespace selvora
