#pragma once

#include <string>

namespace selvora {

/// The tree scene's shake state, reset by every set-up. Names follow the scene's scripts.
struct ShakeState {
  int no_scosso = 0;                        ///< 1 once a fall is decided: no new swing
  int flag_scuotimento_caduta_animale = 0;  ///< the story choice advances the story
  int flag_frusta_movimento = 0;            ///< whip: bent to 20 degrees during the shaking
  int flag_direction = 0;                   ///< side of the last reversal or swing leg
  int count_scuotimento = 0;                ///< reversals counted during drags
  int timer_direzione_scuoti = 0;           ///< count_scuotimento at the last shake check
  int swipeDistance = 0;                    ///< rightward steps counted during drags
  int numTouchDone = 0;                     ///< taps on crown or trunk
  int count_TouchScuotimento = 0;           ///< bent releases not yet cleared by TouchTimer
  double rotazioneAlbero = 0;               ///< the trunk's rotation at the last release
  double estremi = 0;                       ///< present swing amplitude, degrees
  std::string Nome_MovieclipClick;          ///< instance name of the object pressed last
  bool isDrageen = false;                   ///< a finger is down
  bool isDragStart = false;                 ///< the drag moves the tree
  double lastX = 0, lastY = 0;              ///< finger position at the previous event
};

inline constexpr int const_swipeDistance = 800;
inline constexpr int const_numTouchDone = 3;

}  // namespace selvora
