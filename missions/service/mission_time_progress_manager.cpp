/*
 * Keeps a list of missions that are counting down and one timer for the nearest deadline. A
 * MissionUpdatedSignal leads through TrackMission and ComputeDeadline into the list; tracking,
 * recomputing and finishing all end in ReArmTimer, which either registers the wait or hands a
 * passed deadline to FinishCountdown. That reports the mission, drops it and calls ReArmTimer
 * again, so several passed deadlines are finished one after another. A report can lead back into
 * this class through the signal, so the list may change midway.
 */
#include "missions/service/mission_time_progress_manager.h"

#include <algorithm>

#include "frame/signals/signal_bus.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "missions/mission_updated_signal.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/model/mission_game_data.h"

namespace hollin {

using platform::DateTimeOffset;
using platform::TimeSpan;

MissionTimeProgressManager::MissionTimeProgressManager(Sources sources, TimeService* timeService,
                                                       SignalBus* signalBus)
    : sources_(std::move(sources)), timeService_(timeService), signalBus_(signalBus) {
  if (signalBus_ != nullptr)
    signalBus_->Subscribe(this, &MissionTimeProgressManager::OnMissionUpdated, InvokeTime::Immediate);
}

MissionTimeProgressManager::~MissionTimeProgressManager() {
  Dispose();
}

void MissionTimeProgressManager::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The time service may have gone first at a reload.
  if (timeService_ != nullptr && TimeService::TryGet() == timeService_)
    timeService_->UnregisterInterval(TimeService::Callback::From(this, &MissionTimeProgressManager::OnTimer));
  if (signalBus_ != nullptr)
    signalBus_->Unsubscribe(this, &MissionTimeProgressManager::OnMissionUpdated, InvokeTime::Immediate);
  missionsInTimeProgress_.clear();
}

MissionTimeProgressManager::Entry* MissionTimeProgressManager::Find(const IMission* mission) {
  for (Entry& entry : missionsInTimeProgress_) {
    if (entry.mission.get() == mission) return &entry;
  }
  return nullptr;
}

void MissionTimeProgressManager::OnMissionUpdated(const MissionUpdatedSignal& signal) {
  if (signal.Mission) TrackMission(signal.Mission);
}

void MissionTimeProgressManager::TrackMission(const MissionPtr& mission) {
  // A further signal for a tracked mission keeps its first deadline; only UpdateAllMissionTimes
  // moves it.
  if (disposed_ || !mission || Find(mission.get()) != nullptr) return;
  if (mission->GetMissionPhaseState() == MissionPhaseState::Completable) return;
  DateTimeOffset deadline;
  if (!ComputeDeadline(*mission, deadline)) return;
  missionsInTimeProgress_.push_back(Entry{mission, deadline});
  ReArmTimer();
}

bool MissionTimeProgressManager::ComputeDeadline(const IMission& mission, DateTimeOffset& deadline) const {
  const std::vector<ITimeObjective*> objectives = mission.GetActiveObjectives<ITimeObjective>();
  if (objectives.empty()) return false;
  auto* data =
      sources_.missionData ? static_cast<MissionProgressData*>(sources_.missionData(mission)) : nullptr;
  // The first active time objective alone sets the deadline: with 90 seconds left at 12:00:00 it
  // becomes 12:01:30.
  const int64_t left = objectives.front()->GetTimeLeftToCompletion(data);
  deadline = TimeProviderStatic::Get().GetTime() + TimeSpan::FromSeconds(static_cast<double>(left));
  return true;
}

void MissionTimeProgressManager::UpdateAllMissionTimes() {
  if (disposed_) return;
  // Reporting may change the map; walk a copy.
  const std::vector<Entry> entries = missionsInTimeProgress_;
  for (const Entry& tracked : entries) {
    // Looked up afresh each round, since an earlier report may have removed the mission or moved
    // the entries in memory. When no time objective is active any more, ComputeDeadline leaves the
    // old deadline standing.
    Entry* entry = Find(tracked.mission.get());
    if (entry == nullptr) continue;
    ComputeDeadline(*tracked.mission, entry->deadline);
    if (sources_.missionUpdated) sources_.missionUpdated(tracked.mission);
  }
  ReArmTimer();
}

void MissionTimeProgressManager::OnTimer() {
  ReArmTimer();
}

void MissionTimeProgressManager::ReArmTimer() {
  if (disposed_) return;
  const auto callback = TimeService::Callback::From(this, &MissionTimeProgressManager::OnTimer);
  // Cleared first, so at most one interval is registered, and none when no entry is waiting.
  if (timeService_ != nullptr) timeService_->UnregisterInterval(callback);
  const Entry* earliest = nullptr;
  for (const Entry& entry : missionsInTimeProgress_) {
    if (!entry.finishing && (earliest == nullptr || entry.deadline < earliest->deadline)) earliest = &entry;
  }
  if (earliest == nullptr) return;
  const TimeSpan untilDeadline = earliest->deadline - TimeProviderStatic::Get().GetTime();
  // A timer that fires early finds time left and is armed again for the remainder; at zero or less
  // the mission is finished at once.
  if (untilDeadline <= TimeSpan::Zero) {
    FinishCountdown(earliest->mission);
    return;
  }
  if (timeService_ != nullptr)
    timeService_->RegisterInterval(callback, static_cast<float>(untilDeadline.TotalSeconds()));
}

void MissionTimeProgressManager::FinishCountdown(const MissionPtr& finished) {
  // Held here: the map's copy goes below while the mission is still needed.
  const MissionPtr mission = finished;
  // Marked before the report, because that may track another mission and so reach ReArmTimer,
  // which would otherwise pick this passed deadline again and recurse.
  if (Entry* entry = Find(mission.get())) entry->finishing = true;
  mission->UpdateMissionProgress();
  // Its own MissionUpdatedSignal finds it still tracked and does not add it again.
  if (sources_.missionUpdated) sources_.missionUpdated(mission);
  // The report may have disposed the manager; the list is then already empty and no timer may be
  // armed.
  if (disposed_) return;
  std::erase_if(missionsInTimeProgress_, [&](const Entry& entry) { return entry.mission == mission; });
  ReArmTimer();
}

}  // namespace hollin
