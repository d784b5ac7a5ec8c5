#pragma once
// Holds while the milestone activity of config `milestoneActivityId` has its gameplay modifiers on (the
// flag of its saved milestone data). Its start and its end are taken as the answer at once; other
// updates of that activity look again. Without the activity service it answers false and watches
// nothing.

#include <string>

#include "conditions/a_game_matcher.h"
#include "platform/engine/json_record.h"

namespace hollin {

struct LiveOpsActivityUpdatedSignal;
struct MilestoneLiveOpsActivityEndedSignal;
struct MilestoneLiveOpsActivityStartedSignal;

class MilestoneActivityMatcher final : public AGameMatcher<MilestoneActivityMatcher> {
 public:
  MilestoneActivityMatcher() = default;
  MilestoneActivityMatcher(const MilestoneActivityMatcher&) = default;
  ~MilestoneActivityMatcher() override { ReleaseWatching(); }

  std::string milestoneActivityId;
  PLATFORM_RECORD(MilestoneActivityMatcher, milestoneActivityId)

  bool Matches() override;

 protected:
  void Initialize() override;
  void Deinitialize() override;
  void CleanupReferences() override {}

 private:
  void OnUpdated(const LiveOpsActivityUpdatedSignal& signal);
  void OnStarted(const MilestoneLiveOpsActivityStartedSignal& signal);
  void OnEnded(const MilestoneLiveOpsActivityEndedSignal& signal);

  bool watching_ = false;
};

}  // namespace hollin
