#pragma once

// The device's figures beside their goals: each benchmark that measures one states it here, and
// the bench prints them all in one table after the runs.

#include <string>

namespace selvora::bench {

/// How a figure meets its goal: at most, or at least, the goal's value.
enum class Aim { at_most, at_least };

/// Records `value` (in `unit`) for `figure`, against `goal`; `note` says what it was measured
/// against, if anything (a reference program, a driver).
void report_goal(const std::string& figure, double value, const std::string& unit, Aim aim,
                 double goal, const std::string& note = "");

/// Prints every recorded figure beside its goal; returns how many are not met.
int print_goals();

}  // namespace selvora::bench
