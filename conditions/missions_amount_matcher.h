/*
 * Declares a condition that turns the state of the missions into one number and compares it with a
 * configured one, with the service behind the count kept as a private member outside the record.
 */
#pragma once
// Holds when the number of active missions that pass `matcherType` compares with `amount`. Any mission
// update re-evaluates.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "conditions/mission_matcher_type.h"
#include "frame/utils/number_comparison_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

class IMission;
class MissionService;

class MissionsAmountMatcher final : public AGameMatcher<MissionsAmountMatcher>, public IGameDataMatcher {
 public:
  MissionsAmountMatcher() = default;
  MissionsAmountMatcher(const MissionsAmountMatcher&) = default;
  // Base destructors run after missionService_ is gone and can no longer dispatch to this class's
  // overrides, so the release is called here, while the object is still whole.
  ~MissionsAmountMatcher() override { ReleaseWatching(); }

  MissionMatcherType matcherType = MissionMatcherType::Completed;
  // With the default comparison, an amount of 0 is met even by a count of 0.
  int32_t amount = 0;
  NumberComparisonType comparisonType = NumberComparisonType::BiggerOrEqual;
  PLATFORM_RECORD(MissionsAmountMatcher, matcherType, amount, comparisonType)

  bool Matches() override;
  // Active missions that pass matcherType.
  int32_t Count();

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { missionService_.Reset(); }

 private:
  // The pointer is taken by value, which keeps the mission alive for the length of the call.
  void OnMissionUpdated(std::shared_ptr<IMission> mission);

  MatcherService<MissionService> missionService_;
};

}  // namespace hollin
