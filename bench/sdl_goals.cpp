/*
 * Collects the figures that benchmarks report while they run, then prints them as one table in the
 * order they came. print_goals leaves the list as it is and returns the number of unmet goals.
 */
#include "sdl_goals.hpp"

#include <cstdio>
#include <vector>

namespace selvora::bench {

namespace {

struct Figure {
  std::string name;
  double value;
  std::string unit;
  Aim aim;
  double goal;
  std::string note;
};

// Built on first use, so it exists whenever the first figure is reported.
std::vector<Figure>& figures() {
  static std::vector<Figure> all;
  return all;
}

}  // namespace

void report_goal(const std::string& figure, double value, const std::string& unit, Aim aim,
                 double goal, const std::string& note) {
  figures().push_back({figure, value, unit, aim, goal, note});
}

int print_goals() {
  int unmet = 0;
  std::printf("\n%-44s %12s %14s  %s\n", "figure", "measured", "goal", "");
  for (const Figure& f : figures()) {
    // A value equal to its goal counts as met in both directions.
    const bool met = f.aim == Aim::at_most ? f.value <= f.goal : f.value >= f.goal;
    if (!met) ++unmet;
    const std::string goal = (f.aim == Aim::at_most ? "<= " : ">= ") + std::to_string(f.goal);
    std::printf("%-44s %12.3f %14.14s  %-6s %s %s\n", f.name.c_str(), f.value, goal.c_str(),
                f.unit.c_str(), met ? "met" : "NOT MET", f.note.c_str());
  }
  return unmet;
}

}  // namespace selvora::bench
