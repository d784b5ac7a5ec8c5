#pragma once
// The phases a mission passes through, stored in saves and compared numerically. A mission moves
// forward in declaration order and skips the phases in which it has no objective.

#include <cstdint>

#include "save/game_data/game_data_queries.h"

namespace hollin {

enum class MissionPhase : int32_t {
  None = 0,
  Resources = 100,
  Time = 200,
  Completed = 1000,
};

// The save queries read completed phases before any mission code runs.
static_assert(static_cast<int>(MissionPhase::Completed) == GameDataQueries::COMPLETED_MISSION_PHASE);

// The phases in declaration order.
inline constexpr MissionPhase MISSION_PHASES[] = {MissionPhase::None, MissionPhase::Resources,
                                                  MissionPhase::Time, MissionPhase::Completed};

enum class MissionPhaseState : int32_t {
  None = 0,
  // The current phase's objectives are not all met.
  InProgress = 1,
  // Every objective of the current phase is met: the player may complete the phase.
  Completable = 2,
};

}  // namespace hollin
