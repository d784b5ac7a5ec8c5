/*
 * Gives constant answers that read neither the provider nor the mission record, so null mission
 * data is fine.
 */
#pragma once
// An objective that needs nothing: 1 / 1 in phase None, always fulfilled.

#include "missions/model/i_mission_objective.h"
#include "platform/engine/json_record.h"

namespace hollin {

class EmptyMissionObjective : public IMissionObjective {
 public:
  // None is the lowest phase, so a mission with this objective starts there.
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::None; }
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return true; }
  // A total of 1 keeps done divided by total defined.
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override { return {1.0, 1.0}; }

  friend constexpr auto PlatformRecordFields(const EmptyMissionObjective*) {
    return ::platform::json::detail::MakeFields(::platform::json::detail::FieldsBegin{});
  }
};

}  // namespace hollin
