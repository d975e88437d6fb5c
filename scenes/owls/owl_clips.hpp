#pragma once

namespace selvora {

class Behaviours;

/// A sleeping owl's frame where its sleeping loop begins.
inline constexpr int kSleepLoopFrame = 13;
/// A sleeping owl's label where its waking begins.
inline constexpr const char* kWakingLabel = "cive_sveglia";
/// The label at which the waking of a first-phase owl is over.
inline constexpr const char* kAwakeFirst = "cive_ferma";
/// The label at which the waking of an owl of the later phases is over.
inline constexpr const char* kAwakeLater = "cive_ferma2";

/// Binds the owls' own clips: each sleeping owl loops its sleep until woken and, once awake,
/// stays awake; the leaves of the owls' leaving fall once each time they are played.
void install_owl_clips(Behaviours& behaviours);

}  // namespace selvora
