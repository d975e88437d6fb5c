#pragma once

// What only the runtime's own parts do with a clip: the behaviour scripts its frames, the stage
// makes it and advances it, a parent takes it off the display, the handler table notes the
// handlers on it. The book's code has no use for it.

#include <cstdint>
#include <functional>

#include "runtime/clip.hpp"

namespace selvora::detail {

class ClipDetail {
 public:
  /// The script that runs as the play head enters `frame`; a frame has one.
  static void set_script(Clip& clip, int frame, std::function<void()> fn) {
    clip.set_script(frame, std::move(fn));
  }
  static bool has_script(const Clip& clip, int frame) { return clip.has_script(frame); }
  /// Makes the behaviour and enters frame 1 (children made, frame 1's script run).
  static void construct(Clip& clip) { clip.construct(); }
  /// One tick: advances a playing play head (wrapping past the last frame), then its children.
  static void advance(Clip& clip, uint64_t tick) { clip.advance(tick); }
  /// Takes the clip and its children off the display: handlers and checks die with them.
  static void remove(Clip& clip) { clip.remove(); }
  /// Set once a handler or check has been attached to the clip (so removal looks for them).
  static void mark_handled(Clip& clip) { clip.mark_handled(); }
};

}  // namespace selvora::detail
