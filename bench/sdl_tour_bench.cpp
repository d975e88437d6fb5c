// The whole book toured in the window: every scene of the main timeline, in its order, entered at
// its first frame and played for up to kFramesPerScene display frames (logic and drawing), paced
// at the scene's own frame rate as on the device, so that the art ahead has the time it has
// there. Nothing of a scene is drawn beforehand: its art is ready only if it was rasterized ahead
// while the scenes before it played.
//
// On a phone's, a tablet's and a large tablet's window (0.64, 2.43 and 5.60 million pixels), each
// on SDL's software renderer and on OpenGL (under a virtual X server, Mesa's llvmpipe):
// - "worst": the longest frame of the tour, as a share of the 16.7 ms budget (goal: at most 1).
// - "busiest": the median frame of the busiest scene, the one whose frames draw the most pieces of
//   art (goal: at most 0.15).
// - "art MB": the most texture memory the art cache held at a frame's end.
// The figures name the cores the bench may run on (`taskset -c 0,1` gives 2).
//
// The scenes are read from the content: as the book grows, a re-run tours what is there.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "sdl_book.hpp"
#include "sdl_goals.hpp"

namespace selvora::bench {
namespace {

using Ms = std::chrono::duration<double, std::milli>;
using Clock = std::chrono::steady_clock;

constexpr int kFramesPerScene = 45;

double median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms.empty() ? 0 : ms[ms.size() / 2];
}

int cores() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

void BM_WholeBookTour(benchmark::State& state) {
  WindowSpec window_spec;
  window_spec.width = static_cast<int>(state.range(0));
  window_spec.height = static_cast<int>(state.range(1));
  window_spec.drawing =
      state.range(2) ? WindowSpec::Drawing::opengl : WindowSpec::Drawing::software;
  BookOnWindow b(window_spec);
  if (!b.ok()) {
    state.SkipWithError(b.error().c_str());
    return;
  }
  const std::string window = b.renderer_name() + " " + std::to_string(window_spec.width) + "x" +
                             std::to_string(window_spec.height) + ", " + std::to_string(cores()) +
                             " cores";
  state.SetLabel(window);
  const std::vector<SceneDef> scenes = b.stage().main().symbol().scenes;
  double worst = 0, busiest = 0;
  std::size_t art_bytes = 0;
  int most_pieces = -1;
  std::string worst_in, busiest_scene;
  for (auto _ : state) {
    for (const SceneDef& scene : scenes) {
      b.go_to(scene.name);
      std::vector<double> ms;
      int pieces = 0;
      const Clock::time_point started = Clock::now();
      const double started_ms = b.stage().clock().now();
      for (int i = 0; i < std::min(kFramesPerScene, scene.last - scene.first + 1); ++i) {
        const auto t0 = Clock::now();
        b.frame();
        ms.push_back(Ms(Clock::now() - t0).count());
        pieces = std::max(pieces, b.pieces());
        art_bytes = std::max(art_bytes, b.art_bytes());
        // The next frame when the device's loop would draw it.
        std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(
                                                    Ms(b.stage().next_frame_ms() - started_ms)));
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
  const double art_mb = static_cast<double>(art_bytes) / (1 << 20);
  state.counters["worst"] = budget_share(worst);
  state.counters["busiest"] = budget_share(busiest);
  state.counters["art_MB"] = art_mb;
  state.counters["scenes"] = static_cast<double>(scenes.size());
  state.counters["pieces"] = most_pieces;
  report_goal("tour " + window + ": worst frame / 16.7 ms", budget_share(worst), "", Aim::at_most,
              1.0, "in " + worst_in);
  report_goal("tour " + window + ": busiest scene's median / 16.7 ms", budget_share(busiest), "",
              Aim::at_most, 0.15, busiest_scene + ", " + std::to_string(most_pieces) + " pieces");
  report_goal("tour " + window + ": art textures held at most", art_mb, "MB", Aim::at_most,
              2.0 * sdl::SdlRenderer::kArtBytes / (1 << 20),
              "the cache's budget and as much ahead; a scene's own art beyond it");
}
BENCHMARK(BM_WholeBookTour)
    ->Apply(on_every_window_size)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
