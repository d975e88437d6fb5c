#pragma once

// The device's figures beside their goals: each benchmark that measures one states it here, and
// the bench prints them all in one table after the runs.

#include <benchmark/benchmark.h>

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

/// The windows the whole book is measured on: a phone's, a tablet's and a large tablet's (0.64,
/// 2.43 and 5.60 million pixels), each on SDL's software renderer (gl 0) and on OpenGL (gl 1).
inline void on_every_window_size(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{691}, {922}, {0, 1}})
      ->Args({1350, 1800, 0})
      ->Args({1350, 1800, 1})
      ->Args({2048, 2732, 0})
      ->Args({2048, 2732, 1})
      ->ArgNames({"w", "h", "gl"});
}

}  // namespace selvora::bench
