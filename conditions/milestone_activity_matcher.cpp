/*
 * Answers from the live-ops activities hook and follows three signals, each filtered by the
 * configured activity id. The start and end signals carry the answer themselves, while a general
 * update asks the hook again.
 */
#include "conditions/milestone_activity_matcher.h"

#include "conditions/matcher_record_json.h"
#include "conditions/matcher_services.h"
#include "liveops/i_live_ops_activities_hook.h"
#include "liveops/live_ops_activity_updated_signal.h"
#include "liveops/milestone_live_ops_activity_signals.h"

namespace hollin {

bool MilestoneActivityMatcher::Matches() {
  const ILiveOpsActivitiesHook* activities = InstalledHook<ILiveOpsActivitiesHook>::Find();
  if (activities == nullptr) return false;
  // An empty optional from the hook counts as modifiers off.
  return activities->MilestoneShouldActivateGameplayModifiers(milestoneActivityId).value_or(false);
}

void MilestoneActivityMatcher::Initialize() {
  // Remembers whether the subscriptions were made, so that Deinitialize undoes them even if the
  // hook has been uninstalled since. A hook installed after this point is not noticed until
  // Initialize runs again.
  watching_ = InstalledHook<ILiveOpsActivitiesHook>::Find() != nullptr;
  if (!watching_) return;
  SubscribeSignal(this, &MilestoneActivityMatcher::OnUpdated);
  SubscribeSignal(this, &MilestoneActivityMatcher::OnStarted);
  SubscribeSignal(this, &MilestoneActivityMatcher::OnEnded);
}

void MilestoneActivityMatcher::Deinitialize() {
  if (!watching_) return;
  watching_ = false;
  UnsubscribeSignal(this, &MilestoneActivityMatcher::OnUpdated);
  UnsubscribeSignal(this, &MilestoneActivityMatcher::OnStarted);
  UnsubscribeSignal(this, &MilestoneActivityMatcher::OnEnded);
}

void MilestoneActivityMatcher::OnUpdated(const LiveOpsActivityUpdatedSignal& signal) {
  if (signal.Data == milestoneActivityId) ReactToNewEvaluationResult(Matches());
}

void MilestoneActivityMatcher::OnStarted(const MilestoneLiveOpsActivityStartedSignal& signal) {
  // Passes true without calling Matches, so the result does not depend on what the hook reports
  // during the signal.
  if (signal.Data == milestoneActivityId) ReactToNewEvaluationResult(true);
}

void MilestoneActivityMatcher::OnEnded(const MilestoneLiveOpsActivityEndedSignal& signal) {
  if (signal.Data == milestoneActivityId) ReactToNewEvaluationResult(false);
}

template class AGameMatcher<MilestoneActivityMatcher>;

}  // namespace hollin
