#pragma once

#include "core/main_timeline.hpp"
#include "runtime/clock.hpp"
#include "shell/cover_layouts.hpp"

namespace selvora {

/// How a grown-up reaches the credits pages: holding the maker's logo on the home screen for
/// two seconds opens those of the layout in use. A shorter press does nothing.
class CreditsEntry : public MainPart {
 public:
  explicit CreditsEntry(MainTimeline& m) : m_(m) {}
  static void needs(Needs& n);

  /// Arms the hold on the logo; the home screen calls this on every arrival. The handlers go
  /// with the logo when the home screen is left.
  void arm(const CoverLayout& layout);

 private:
  bool onLogo(Point p) const;
  void held(const CoverLayout& layout);

  MainTimeline& m_;
  Clock::Handle hold_;
};

}  // namespace selvora
