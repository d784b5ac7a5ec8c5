#pragma once
// Currency balances the player must hold: `amounts[i]` of the currency `objectives[i]`. It reads the
// balances of the currency service itself and ignores the provider; progress counts each balance at
// most up to its amount. Without a currency service every balance reads 0.

#include <string>
#include <utility>
#include <vector>

#include "missions/model/i_mission_objective.h"
#include "platform/engine/json_record.h"

namespace hollin {

class CurrencyMissionObjective : public IMissionObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  bool IsFulfilled(const IMissionsDataProvider& provider, void* missionData) const override;
  MissionProgress GetProgress(const IMissionsDataProvider& provider, void* missionData) const override;

  // The pairs (currency id, amount) by index.
  std::vector<std::pair<std::string, int>> GetObjectives() const;

  // Authoring: makes `amounts` as long as `objectives` (missing entries 1, surplus dropped).
  void CurrencyListChanged();
  // Authoring validator: true when every amount is above 0.
  static bool ValidateAmounts(const std::vector<int>& values);

  std::vector<int> amounts;
  std::vector<std::string> objectives;

  PLATFORM_RECORD(CurrencyMissionObjective, amounts, objectives)
};

}  // namespace hollin
