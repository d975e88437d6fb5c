// The device's benchmarks, then their figures beside their goals.

#include <benchmark/benchmark.h>

#include "sdl_goals.hpp"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  selvora::bench::print_goals();
  return 0;
}
