#pragma once

namespace selvora {

class Behaviours;

/// Binds the leaf clips: `Foglie_cadono_2_A_319`, one falling leaf of the tree's pool, and
/// `Foglie_cadono_2_corvo4_24`, the crown standby's leaves in three variants.
void install_leaf_clips(Behaviours& behaviours);

}  // namespace selvora
