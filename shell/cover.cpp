#include "shell/cover.hpp"

#include "runtime/needs.hpp"

namespace selvora {

namespace {

std::unique_ptr<CoverMusic> make_music(Stage& stage, RootState& root, const CoverLayout& l) {
  MusicPair::Options wind;
  wind.resume_loops = kWindLoops;
  wind.gate = [&root] { return root.audioSfondoOption; };
  wind.gate_log = l.wind_gate_log;
  return std::unique_ptr<CoverMusic>(new CoverMusic{
      MusicPair(stage, l.pair(kCoverMusic), kCoverMusic, {}),
      MusicPair(stage, l.pair(kWind), kWind, std::move(wind)),
      MusicPair(stage, l.pair(kStartTune), kStartTune, {}),
  });
}

}  // namespace

Cover::Cover(MainTimeline& m) : m_(m) {
  for (const CoverLayout* l : kCoverLayouts) {
    music_[l->phone] = make_music(m.stage(), m.root(), *l);
    m.on_global_frame(l->cover_music, [this, l] { coverMusic(*l); });
    m.on_global_frame(l->bird, [this] { armBird(); });
    m.on_global_frame(l->wind_ready, [this, l] { windReady(*l); });
  }
}

void Cover::needs(Needs& n) {
  n.scene("Copertina", 1);
  n.instance("main", kCoverBird);
  n.sound(kCoverMusic);
  n.sound(kBirdCall);
  n.sound(kWind);
}

void Cover::coverMusic(const CoverLayout& layout) {
  music(layout).cover.start();
}

void Cover::armBird() {
  Clip* bird = m_.clip().child(kCoverBird);
  if (!bird) return;
  Stage& stage = m_.stage();
  bird->on(Kind::touch_begin, "verso_uccellino",
           [&stage](const Event&) { stage.sound().play(kBirdCall, 0, 0); });
}

// The wind's channel must exist before the home screen starts it for real, so that a loss of
// focus in between has a position to note.
void Cover::windReady(const CoverLayout& layout) {
  music(layout).wind.start(kWindLoops, true);
}

}  // namespace selvora
