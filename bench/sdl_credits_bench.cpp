// The credits pages at their 60 frames per second, logic and drawing, as a share of the 16.7 ms
// budget ("budget": the mean frame, "worst": the longest; at most 0.15 and 1 are the aims).
//
// - TabletPages: the tablet pages paged down and up again by swipes, so that most frames move.
// - PhonePage: the phone text climbing by itself, one unit a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "sdl_book.hpp"

namespace selvora::bench {
namespace {

using Ms = std::chrono::duration<double, std::milli>;

constexpr int kTabletEntry = 405;  // scene "Copertina" begins at global frame 1
constexpr int kPhonePage = 574;
constexpr int kFramesPerPage = 40;

BookOnWindow& book() {
  static BookOnWindow b;
  return b;
}

// The frames of one benchmark: each timed as an iteration, their mean and the longest reported.
struct FrameTimes {
  double total_ms = 0, worst_ms = 0;

  void time(benchmark::State& state, BookOnWindow& b) {
    const auto t0 = std::chrono::steady_clock::now();
    b.frame();
    const double took = Ms(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(took / 1000);
    total_ms += took;
    worst_ms = std::max(worst_ms, took);
  }
  void report(benchmark::State& state) const {
    state.counters["budget"] = budget_share(total_ms / static_cast<double>(state.iterations()));
    state.counters["worst"] = budget_share(worst_ms);
  }
};

// Down from page 1 to page 3 and back up, a swipe each kFramesPerPage frames.
void BM_CreditsTabletPages(benchmark::State& state) {
  BookOnWindow& b = book();
  if (!b.ok()) {
    state.SkipWithError(b.error().c_str());
    return;
  }
  state.SetLabel(b.renderer_name());
  b.go_to("Copertina", kTabletEntry);
  for (int i = 0; i < kFramesPerPage; ++i) b.frame();
  const int swipes[] = {-1, -1, 1, 1};
  FrameTimes times;
  int n = 0;
  for (auto _ : state) {
    if (n % kFramesPerPage == 0) b.stage().input().swipe(0, swipes[(n / kFramesPerPage) % 4]);
    times.time(state, b);
    ++n;
  }
  times.report(state);
}
BENCHMARK(BM_CreditsTabletPages)->UseManualTime()->Iterations(480)->Unit(benchmark::kMillisecond);

void BM_CreditsPhonePage(benchmark::State& state) {
  BookOnWindow& b = book();
  if (!b.ok()) {
    state.SkipWithError(b.error().c_str());
    return;
  }
  state.SetLabel(b.renderer_name());
  b.go_to("Copertina", kPhonePage);
  for (int i = 0; i < 5; ++i) b.frame();
  FrameTimes times;
  for (auto _ : state) times.time(state, b);
  times.report(state);
}
BENCHMARK(BM_CreditsPhonePage)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
