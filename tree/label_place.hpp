#pragma once

namespace selvora {

class Needs;

/// Declares that `label` of scene `scene` on the main timeline stands on a global frame from
/// `first` to `last`: the scripts that move to it count on the frames that follow it there.
void need_label_within(Needs& n, const char* scene, const char* label, int first, int last);

}  // namespace selvora
