#pragma once

#include <string>

#include "core/main_timeline.hpp"
#include "shell/credits/phone_scroll.hpp"

namespace selvora {

/// The phone credits page of scene "Copertina": one long text that climbs by itself until the
/// first touch, follows the finger and glides on after a release, with two link buttons that
/// lead to the grown-ups gate and a close button back to the phone home.
class PhoneCredits : public MainPart {
 public:
  explicit PhoneCredits(MainTimeline& m);
  static void needs(Needs& n);

  /// The instance name of the link button pressed last (`bottone_premuto`).
  const std::string& pressedButton() const { return bottone_premuto_; }

 private:
  void page();
  void armLinks(Clip& text);
  void press(const Event& e);
  void release();
  /// Takes away every handler and check that the page armed.
  void disarm();
  void close();
  void toGate(const char* button);
  Clip* text() const;

  MainTimeline& m_;
  PhoneScroll scroll_;
  double pointerY_ = 0;
  std::string bottone_premuto_;
};

}  // namespace selvora
