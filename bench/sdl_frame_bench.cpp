// The cost of one display frame of the real book at 768 x 1024, logic and drawing, as a share of
// the 16.7 ms budget of 60 frames per second ("budget"; at most 0.15 is the aim).
//
// - TreeScene: the tree scene with a finger slowly bending the tree, so that every frame moves.
// - KoalaScenes: each koala scene played from its first frame; "budget" is the mean frame,
//   "busiest" the frame that draws the most art ("pieces" of it).
//
// The scenes are looked up by name on the main timeline: as the content grows, a re-run measures
// what is there. A scene the content does not have is skipped with a message.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "sdl_book.hpp"

namespace selvora::bench {
namespace {

using Ms = std::chrono::duration<double, std::milli>;

BookOnWindow& book() {
  static BookOnWindow b;
  return b;
}

bool ready(benchmark::State& state) {
  if (!book().ok()) {
    state.SkipWithError(book().error().c_str());
    return false;
  }
  state.SetLabel(book().renderer_name());
  return true;
}

// The tree stays in its scene while a finger holds it: one press, then small moves along the
// crown (well under the shake watch's 20 units a step), turning every 40 frames. The scene is
// entered afresh every 200 frames, before its idle timeout could take it elsewhere.
void BM_TreeSceneFrame(benchmark::State& state) {
  if (!ready(state)) return;
  BookOnWindow& b = book();
  Stage& s = b.stage();
  constexpr int kFramesPerVisit = 200, kFramesPerTurn = 40;
  constexpr double kStep = 4;
  int n = 0;
  Point finger;
  bool held = false;
  int pieces = 0;
  double total_ms = 0;
  for (auto _ : state) {
    if (n % kFramesPerVisit == 0) {
      if (held) s.input().release(finger);
      if (!b.go_to("00_SELVORA")) {
        state.SkipWithError("the content has no scene 00_SELVORA");
        return;
      }
      for (int i = 0; i < 5; ++i) b.frame();  // the scene's art rasterized once
      held = false;
      if (Clip* crown = s.find("selvoraMuove")) {
        const Rect r = s.bounds(*crown);
        finger = {r.x + r.w / 2, r.y + r.h / 2};
        s.input().press(finger);
        held = true;
      }
    }
    if (held) {
      finger.x += (n / kFramesPerTurn) % 2 ? -kStep : kStep;
      s.input().move(finger);
    }
    const auto t0 = std::chrono::steady_clock::now();
    b.frame();
    const double took = Ms(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(took / 1000);
    total_ms += took;
    pieces = std::max(pieces, b.pieces());
    ++n;
  }
  if (held) s.input().release(finger);
  state.counters["budget"] = budget_share(total_ms / static_cast<double>(state.iterations()));
  state.counters["pieces"] = pieces;
  if (!held) state.SetLabel(b.renderer_name() + ", no crown to hold: the scene plays untouched");
}
BENCHMARK(BM_TreeSceneFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_KoalaSceneFrames(benchmark::State& state, const std::string& scene) {
  if (!ready(state)) return;
  BookOnWindow& b = book();
  if (!b.go_to(scene)) {
    state.SkipWithError(("the content has no scene " + scene).c_str());
    return;
  }
  const SceneDef* def = b.stage().main().symbol().scene_named(scene);
  const int frames = def->last - def->first + 1;
  for (int i = 0; i < frames; ++i) b.frame();  // a first pass rasterizes each piece once
  std::vector<double> ms;
  int busiest = -1, most = -1;
  for (auto _ : state) {
    if (ms.size() % frames == 0) b.go_to(scene);
    const auto t0 = std::chrono::steady_clock::now();
    b.frame();
    const double took = Ms(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(took / 1000);
    if (const int pieces = b.pieces(); pieces > most) {
      most = pieces;
      busiest = static_cast<int>(ms.size());
    }
    ms.push_back(took);
  }
  double total_ms = 0;
  for (double m : ms) total_ms += m;
  state.counters["budget"] = budget_share(total_ms / static_cast<double>(ms.size()));
  state.counters["pieces"] = most;
  state.counters["busiest"] = busiest >= 0 ? budget_share(ms[busiest]) : NAN;
}
BENCHMARK_CAPTURE(BM_KoalaSceneFrames, 01_KOALA, std::string("01_KOALA"))
    ->UseManualTime()
    ->Iterations(311)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KoalaSceneFrames, 01b_KOALA_2, std::string("01b_KOALA_2"))
    ->UseManualTime()
    ->Iterations(311)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KoalaSceneFrames, 02_KOALA_bis, std::string("02_KOALA bis"))
    ->UseManualTime()
    ->Iterations(311)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
