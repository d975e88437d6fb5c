#pragma once

#include <functional>
#include <span>

#include "core/main_timeline.hpp"

namespace selvora {

/// One tablet credits page: its resting frame and the controls that are its own, so that
/// leaving it takes every one of its handlers with it.
struct TabletPage {
  int frame;
  const char* label;
  const char* swipe;  ///< name of its swipe handler
  std::span<const char* const> controls;
};

/// The three tablet credits pages of scene "Copertina": paged by vertical swipes and section
/// tabs, closed back to the tablet home, with the links to the store and the maker's site
/// (two of them behind a grown-ups gate).
class TabletCredits : public MainPart {
 public:
  explicit TabletCredits(MainTimeline& m);
  static void needs(Needs& n);

 private:
  void enter();
  void page1();
  void page2();
  void page3();
  /// Stops on the page's resting frame with gestures on.
  void rest();
  void onClick(const char* control, std::function<void()> fn);
  void onSwipe(const TabletPage& page, std::function<void(int offset_y)> fn);
  /// Leaves `page` for the frame at `label`, playing or stopped there; none of its handlers
  /// stays armed.
  void leave(const TabletPage& page, const char* label, bool play = true);
  void openStore();
  void openSite();
  void backHome();

  MainTimeline& m_;
};

}  // namespace selvora
