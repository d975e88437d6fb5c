#include "shell/cover.hpp"

#include "runtime/needs.hpp"

namespace selvora {

namespace {

// The pairs' sounds, loop counts and the wind's gate come from the book's table of music pairs.
std::unique_ptr<CoverMusic> make_music(Stage& stage, const CoverLayout& l) {
  return std::unique_ptr<CoverMusic>(new CoverMusic{
      MusicPair(stage, l.pair(kCoverMusic)),
      MusicPair(stage, l.pair(kWind)),
      MusicPair(stage, l.pair(kStartTune)),
  });
}

}  // namespace

Cover::Cover(MainTimeline& m) : m_(m) {
  for (const CoverLayout* l : kCoverLayouts) {
    music_[l->phone] = make_music(m.stage(), *l);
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
