#pragma once

#include "runtime/behaviour.hpp"

namespace selvora {

class Needs;
struct Song;

/// A bird's singing clip: it loops its song, crying on the song's frames, until a touch moves
/// it to its exit run, which stops at the song's stop frame.
class SingingClip : public Behaviour {
 public:
  SingingClip(Clip& self, const Song& song);
  static void declare(Needs& needs, const Song& song);
};

/// A leaf under a bird: it falls once when started and stops at its last frame. Leaves of the
/// little birds and the eagles rest on their frame 1 by themselves; the crows' leaves are
/// stopped by their scene's resting frame.
class BirdLeaf : public Behaviour {
 public:
  BirdLeaf(Clip& self, bool rests_by_itself);
};

}  // namespace selvora
