#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/script/script.hpp"

namespace selvora {

class Stage;

/// Makes up what a small child, and the device around it, does next: touches, drags, shakes,
/// swipes, jolts, focus changes and back keys, each as the scenario lines that play it. The child
/// is now restless, touching anything, now engrossed in the story, leaving the back-home button
/// and the back key alone, so that the story goes on long enough to reach its later scenes.
class MonkeyEvents {
 public:
  explicit MonkeyEvents(uint64_t seed) : random_(seed) {}
  /// The next event for the stage as it stands: one or more script lines, ending in a pause.
  std::vector<Command> next(Stage& stage);

 private:
  double uniform(double least, double most);
  int whole(int least, int most);
  bool chance(double p) { return uniform(0, 1) < p; }
  /// A point to touch: most often on something that answers touches, else anywhere near the
  /// design area (a little outside it too, as on a letterboxed screen).
  std::pair<int, int> somewhere(const Stage& stage);
  std::pair<int, int> anywhere();
  /// An address for the shown page to follow: its exit, or another page.
  std::string link(Stage& stage);
  Command line(std::string verb, std::vector<std::string> args);

  std::mt19937_64 random_;
  bool engrossed_ = false;
};

}  // namespace selvora
