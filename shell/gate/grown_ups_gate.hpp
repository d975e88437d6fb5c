#pragma once

#include <array>
#include <string>

#include "core/main_timeline.hpp"

namespace selvora {

/// One gate screen: where it stands, what it opens, where it returns, and its own state.
struct GateScreen {
  int frame;
  const char* label;
  const char* return_label;
  const char* pan;    ///< name of its pan handler
  const char* watch;  ///< name of the check that waits for its fade-out
  /// The address it opens on success.
  std::string (*link)(MainTimeline& m);

  int someNum = 0;         ///< the random draw, 1 to 4
  int swipeDirection = 0;  ///< the direction asked for
  int direzione = 0;       ///< the direction of the present pan, as last classified
};

/// The grown-ups gates before the links that leave the book: a light box asking for a drag in
/// a random direction. Only a pan that itself moves that way opens the link, once; the close
/// button and the backdrop close the gate without opening anything. Either way the gate fades
/// out and returns to the credits page it came from.
class GrownUpsGates : public MainPart {
 public:
  explicit GrownUpsGates(MainTimeline& m);
  static void needs(Needs& n);

 private:
  void open(GateScreen& gate);
  void pan(GateScreen& gate, const Event& e);
  void close(GateScreen& gate);

  MainTimeline& m_;
  std::array<GateScreen, 3> gates_;
};

/// Binds the gate's clip classes: its fading parts and the grown-ups text in the device language.
void add_gate_clips(Behaviours& behaviours);

}  // namespace selvora
