#pragma once

#include <array>
#include <memory>

#include "core/focus_pairs.hpp"
#include "core/main_timeline.hpp"
#include "shell/cover_layouts.hpp"

namespace selvora {

/// The long sounds of one layout's cover, each guarded by its music pair.
struct CoverMusic {
  MusicPair cover;  ///< COPERINAINTRO
  MusicPair wind;   ///< VENTOUCCELLIPIUBASSI, the home screen's and the game's background
  MusicPair tune;   ///< MUSICAINIZIOGIOCO, the start of play
};

/// The cover of both layouts on the main timeline: its music, its bird and the wind made ready
/// for the home screen. The music pairs live as long as the main timeline.
class Cover : public MainPart {
 public:
  explicit Cover(MainTimeline& m);
  static void needs(Needs& n);

  CoverMusic& music(const CoverLayout& layout) { return *music_[layout.phone]; }

 private:
  void coverMusic(const CoverLayout& layout);
  void armBird();
  void windReady(const CoverLayout& layout);

  MainTimeline& m_;
  std::array<std::unique_ptr<CoverMusic>, 2> music_;
};

}  // namespace selvora
