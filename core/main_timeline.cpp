#include "core/main_timeline.hpp"

#include "runtime/assert.hpp"

namespace selvora {

MainTimeline::MainTimeline(Clip& self, const std::vector<MakePart>& parts) : Behaviour(self) {
  for (const auto& make : parts) parts_.push_back(make(*this));
}

void MainTimeline::on_scene_frame(const std::string& scene, int frame, std::function<void()> fn) {
  const SceneDef* s = self().symbol().scene_named(scene);
  if (!s) return;  // the content check reports a missing scene
  on_frame(s->first + frame - 1, std::move(fn));
}

MainTimeline& main_timeline(Stage& stage) {
  auto* main = stage.main().behaviour<MainTimeline>();
  SELVORA_ASSERT(main);  // the book binds the main timeline to MainTimeline
  return *main;
}

}  // namespace selvora
