// The runtime's cost: a synthetic display tree of 300 clips (100 looping animals of two
// keyframed parts each) with touch handlers, per-frame checks and tweens, ticked for 60 s of
// virtual time. Reports the real-time factor (virtual
// seconds per wall second, "rtf") and the cost of one tick; the empty stage is the baseline.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/content_loader.hpp"
#include "runtime/headless/headless_world.hpp"
#include "runtime/tween.hpp"

namespace selvora {
namespace {

constexpr double kVirtualSeconds = 60;
constexpr double kFps = 25;

// `n` looping clips of 24 frames in rows of 20, each holding two keyframed parts.
std::string synthetic_tree(int n) {
  std::string children;
  for (int i = 0; i < n; ++i) {
    if (i) children += ",";
    children += R"({"name": "c)" + std::to_string(i) + R"(", "symbol": "animal", "from": 1, "to": 2,
                    "keys": [{"frame": 1, "x": )" +
                std::to_string(20 + (i % 20) * 36) + R"(, "y": )" +
                std::to_string(40 + (i / 20) * 60) + "}]}";
  }
  return R"({"symbols": {
    "main": {"frames": 2, "children": [)" +
         children + R"(]},
    "animal": {"frames": 24, "hit": [0, 0, 30, 30], "labels": [{"name": "fine_anim", "frame": 20}],
      "children": [
        {"name": "head", "symbol": "part", "from": 1, "to": 24,
         "keys": [{"frame": 1, "y": 0}, {"frame": 12, "y": -6, "ease": "inout"}, {"frame": 24, "y": 0}]},
        {"symbol": "part", "from": 1, "to": 12, "keys": [{"frame": 1, "rotation": 0}, {"frame": 12, "rotation": 30}]}]},
    "part": {"frames": 1, "hit": [0, 0, 10, 10]}
  }})";
}

// Stops the main timeline; arms a handler, a check and a tween on every child.
struct Armed : Behaviour {
  explicit Armed(Clip& c) : Behaviour(c) {
    on_frame(1, [this] {
      self().stop();
      for (const auto& k : self().children()) {
        k->on(Kind::touch_begin, "touch", [](const Event&) {});
        k->on(Kind::check, "check_fine_anim", [k = k.get()](const Event&) {
          benchmark::DoNotOptimize(k->current_label() == "fine_anim");
        });
        auto t = std::make_unique<Tween>(self().stage(), k, Property::alpha, 1, 0.5, 2.0);
        Tween* raw = t.get();
        t->on_finish([raw] { raw->restart(); });
        tweens.push_back(std::move(t));
      }
    });
  }
  std::vector<std::unique_ptr<Tween>> tweens;
};

void BM_Tick(benchmark::State& state) {
  Library library;
  parse_timelines(synthetic_tree(static_cast<int>(state.range(0))), "bench.json", library);
  Behaviours behaviours;
  behaviours.add<Armed>("main");
  for (auto _ : state) {
    HeadlessWorld world(library, nullptr, "/nonexistent");
    Stage& stage = world.make_stage(behaviours);
    stage.start();
    stage.advance_to(kVirtualSeconds * 1000);
  }
  state.counters["rtf"] =
      benchmark::Counter(kVirtualSeconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["tick"] =
      benchmark::Counter(kVirtualSeconds * kFps, benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
// The argument is the number of animals: 100 make a tree of 300 clips.
BENCHMARK(BM_Tick)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora

BENCHMARK_MAIN();
