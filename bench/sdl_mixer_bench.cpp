// The mixer's latency from a play call to its first sample leaving in a device buffer (the aim
// is at most 15 ms), on the system's audio device; where there is none, on SDL's dummy driver,
// which takes buffers at the pace a device would.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/sdl/sdl_mixer.hpp"

namespace selvora::bench {
namespace {

std::unique_ptr<sdl::SdlMixer> mixer_with_a_tone() {
  sdl::SoundBank bank;
  bank.add("tone", std::vector<std::int16_t>(sdl::kMixRate, 3277), 1000);  // 0.1
  return std::make_unique<sdl::SdlMixer>(std::move(bank));
}

void BM_MixerStartLatency(benchmark::State& state) {
  auto mixer = mixer_with_a_tone();
  if (mixer->silent()) {
    mixer.reset();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    mixer = mixer_with_a_tone();
  }
  if (mixer->silent()) {
    state.SkipWithError("no audio device at all");
    return;
  }
  state.SetLabel(std::string("driver ") + SDL_GetCurrentAudioDriver());
  double worst = 0;
  for (auto _ : state) {
    const auto ms = mixer->measure_start_latency_ms("tone");
    if (!ms) {
      state.SkipWithError("the tone was never heard");
      return;
    }
    worst = std::max(worst, *ms);
    state.SetIterationTime(*ms / 1000);
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_MixerStartLatency)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvora::bench
