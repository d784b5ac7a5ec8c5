#pragma once
// Fired when a mission's phase was completed and it moved on.

#include <memory>

#include "missions/model/mission_phase.h"

namespace hollin {

class IMission;

struct MissionPhaseCompletedSignal {
  std::shared_ptr<IMission> Mission;
  MissionPhase CompletedPhase = MissionPhase::None;
  MissionPhase NextPhase = MissionPhase::None;
};

}  // namespace hollin
