#pragma once

namespace selvora {

class Behaviours;

/// Binds `KOALA_fermoAlbero_368`, the koala waiting on the tree: a loop that sighs
/// (`KOALAATTESA`) each time it passes its frame 54.
void install_koala_waiting(Behaviours& behaviours);

}  // namespace selvora
