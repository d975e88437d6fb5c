// The tree in play: the whole book from the real content on a headless stage without drawing,
// its tree dragged, shaken and swung for 60 s of virtual time. Reports the real-time factor
// (virtual seconds per wall second, "rtf").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "book/book.hpp"
#include "core/root_state.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/headless/headless_world.hpp"

namespace selvora {
namespace {

constexpr double kVirtualSeconds = 60;
constexpr double kStepMs = 30;    // one finger move
constexpr double kDragMs = 1000;  // shaking while bending right, to about 8 degrees
constexpr double kSwingMs = 1500;

// One visit of the tree: two drags, each let go into a swing. Two bent releases make no fall,
// so the visit ends in the tree and the next one starts with a fresh set-up.
void visit(Stage& stage, Clock& clock) {
  stage.main().goto_and_play("00_SELVORA", 1);
  for (int drag = 0; drag < 2; ++drag) {
    double x = 370;
    stage.input().press({x, 800});
    for (int step = 1; step * kStepMs <= kDragMs; ++step) {
      stage.advance_to(clock.now() + kStepMs);
      x += step % 2 ? 40 : -30;
      stage.input().move({x, 800});
    }
    stage.input().release({x, 800});
    stage.advance_to(clock.now() + kSwingMs);
  }
}

void BM_TreeDragAndSwing(benchmark::State& state) {
  Library library;
  Behaviours behaviours;
  install_book(behaviours);
  for (const auto& e : load_content(SELVORA_CONTENT_DIR, library)) {
    state.SkipWithError(e.c_str());
    return;
  }
  const auto dir = std::filesystem::temp_directory_path() / "selvora-tree-bench";
  int falls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RootState root;
    HeadlessWorld world(library, nullptr, dir.string());
    Clock& clock = world.clock;
    Stage& stage = world.make_stage(behaviours, {.fields = &root});
    stage.start();
    state.ResumeTiming();
    while (clock.now() < kVirtualSeconds * 1000) {
      visit(stage, clock);
      if (stage.main().current_scene() != "00_SELVORA") ++falls;
    }
  }
  std::filesystem::remove_all(dir);
  if (falls) state.SkipWithError("an animal fell: the bench no longer plays the tree alone");
  state.counters["rtf"] =
      benchmark::Counter(kVirtualSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TreeDragAndSwing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora
