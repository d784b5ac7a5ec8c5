#pragma once
// Holds when the mission `missionId` is completed, active, or completable in its last or its active
// phase, as the mission manager answers; an id the manager does not hold never holds. Progress is that
// of the active mission with the id (0 of 0 without one).

#include <memory>
#include <string>
#include <string_view>

#include "conditions/a_game_matcher.h"
#include "conditions/matcher_capabilities.h"
#include "conditions/matcher_services.h"
#include "conditions/mission_matcher_type.h"
#include "platform/engine/json_record.h"

namespace hollin {

class IMission;
class MissionService;

class MissionMatcher final : public AGameMatcher<MissionMatcher>,
                             public IGameDataMatcher,
                             public IGameDataProgress {
 public:
  MissionMatcher() = default;
  MissionMatcher(const MissionMatcher&) = default;
  ~MissionMatcher() override { ReleaseWatching(); }

  std::string missionId;
  MissionMatcherType missionMatcherType = MissionMatcherType::Completed;
  PLATFORM_RECORD(MissionMatcher, missionId, missionMatcherType)

  const std::string& MissionId() const { return missionId; }
  MissionMatcherType MatcherType() const { return missionMatcherType; }

  bool Matches() override;
  double ProgressValue() override;
  double TargetValue() override;
  // The same settings, no listeners.
  std::unique_ptr<MissionMatcher> Clone() const;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override { missionService_.Reset(); }

 private:
  void OnMissionUpdated(std::shared_ptr<IMission> mission);

  MatcherService<MissionService> missionService_;
};

}  // namespace hollin
