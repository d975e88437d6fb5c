#pragma once

namespace selvora {

class Behaviours;

/// Binds `SELVORA_19`, the crown above an animal: each touch plays it from its rest; the first
/// shakes it, the second shakes it into its leaf pose, the third drops leaves from the pose.
void install_crown_standby(Behaviours& behaviours);

}  // namespace selvora
