#pragma once

#include "core/main_timeline.hpp"
#include "shell/cover_layouts.hpp"

namespace selvora {

class Cover;
class StartOfPlay;

/// The home screen, the resting frame of the cover in either layout: the wind, the story's
/// position from the store, the start of play and the two menu buttons that open the web pages.
class HomeScreen : public MainPart {
 public:
  explicit HomeScreen(MainTimeline& m);
  static void needs(Needs& n);

  /// Leaves the home screen for a page of the shell: the wind stops, and stays silent at a
  /// return of focus, and the start of play is disarmed until the next arrival.
  void leave(const CoverLayout& layout);

 private:
  void arrival(const CoverLayout& layout);
  void resetGrownUpsButton();
  void armMenu(const CoverLayout& layout);
  /// moreapps, credits and their phone twins: all four leave for a page the same way.
  void leaveForPage(const CoverLayout& layout, const char* scene);
  Cover& cover() const;
  StartOfPlay& start() const;

  MainTimeline& m_;
};

}  // namespace selvora
