#pragma once

#include "core/main_timeline.hpp"
#include "shell/cover_layouts.hpp"

namespace selvora {

class Cover;

/// The start of play from the home screen, by a tap on the title or the squirrels or by an
/// upward swipe, and the descent that follows it into the tree scene.
class StartOfPlay : public MainPart {
 public:
  explicit StartOfPlay(MainTimeline& m);
  static void needs(Needs& n);

  /// Arms both ways of starting (the home screen calls this on every arrival).
  void arm(const CoverLayout& layout);
  /// Removes the swipe handler and the clicks on the title and on the squirrels clip.
  void disarm(const CoverLayout& layout);

 private:
  void start(const CoverLayout& layout);
  void sweepSquirrels(const CoverLayout& layout);
  void markHomeButtonEntry();
  void startTune(const CoverLayout& layout);
  void restartSquirrels();
  void toTheTree(const CoverLayout& layout);
  Cover& cover() const;

  MainTimeline& m_;
};

}  // namespace selvora
