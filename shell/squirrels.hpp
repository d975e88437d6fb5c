#pragma once

#include <array>

#include "runtime/behaviour.hpp"

namespace selvora {

/// The three squirrels of the squirrels clip `SELVORA_copertina_29`.
inline constexpr std::array<const char*, 3> kSquirrelNames{"scoia_1", "scoia_2", "scoia_3"};
/// Where a squirrel's own timeline runs when it sweeps itself away at the start of play.
inline constexpr const char* kSweepLabel = "scoiattolo_scopare";
/// A squirrel further on in its animation than this frame does not sweep.
inline constexpr int kLastSweepableFrame = 30;

/// Binds the squirrels clip and its squirrels to their code.
void install_squirrels(Behaviours& behaviours);

}  // namespace selvora
