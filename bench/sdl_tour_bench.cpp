// The whole book toured in the window: every scene of the main timeline, in its order, entered at
// its first frame and played for up to kFramesPerScene display frames (logic and drawing). Nothing
// of a scene is drawn beforehand: its art is ready only if it was rasterized ahead, as on the
// device, while the scenes before it played.
//
// - "worst": the longest frame of the tour, as a share of the 16.7 ms budget (goal: at most 1).
// - "busiest": the median frame of the busiest scene, the one whose frames draw the most pieces of
//   art (goal: at most 0.15).
//
// The scenes are read from the content: as the book grows, a re-run tours what is there.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "sdl_book.hpp"
#include "sdl_goals.hpp"

namespace selvora::bench {
namespace {

using Ms = std::chrono::duration<double, std::milli>;

constexpr int kFramesPerScene = 150;

double median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms.empty() ? 0 : ms[ms.size() / 2];
}

void BM_WholeBookTour(benchmark::State& state) {
  BookOnWindow b;
  if (!b.ok()) {
    state.SkipWithError(b.error().c_str());
    return;
  }
  state.SetLabel(b.renderer_name());
  const std::vector<SceneDef> scenes = b.stage().main().symbol().scenes;
  double worst = 0, busiest = 0;
  int most_pieces = -1;
  std::string worst_in, busiest_scene;
  for (auto _ : state) {
    for (const SceneDef& scene : scenes) {
      b.go_to(scene.name);
      std::vector<double> ms;
      int pieces = 0;
      for (int i = 0; i < std::min(kFramesPerScene, scene.last - scene.first + 1); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        b.frame();
        ms.push_back(Ms(std::chrono::steady_clock::now() - t0).count());
        pieces = std::max(pieces, b.pieces());
      }
      const double longest = *std::max_element(ms.begin(), ms.end());
      if (longest > worst) {
        worst = longest;
        worst_in = scene.name;
      }
      if (pieces > most_pieces) {
        most_pieces = pieces;
        busiest = median(ms);
        busiest_scene = scene.name;
      }
    }
  }
  state.counters["worst"] = budget_share(worst);
  state.counters["busiest"] = budget_share(busiest);
  state.counters["scenes"] = static_cast<double>(scenes.size());
  state.counters["pieces"] = most_pieces;
  report_goal("tour: worst frame / 16.7 ms", budget_share(worst), "", Aim::at_most, 1.0,
              "in " + worst_in);
  report_goal("tour: busiest scene's median / 16.7 ms", budget_share(busiest), "", Aim::at_most,
              0.15, busiest_scene + ", " + std::to_string(most_pieces) + " pieces");
}
BENCHMARK(BM_WholeBookTour)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
