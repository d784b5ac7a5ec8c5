#pragma once
// Wakes missions whose time or waiting phase runs out. Every MissionUpdatedSignal of a mission that is
// not Completable and has an active ITimeObjective puts it in the map with its deadline (now + the
// objective's time left). One interval of the time service is armed for the earliest deadline and
// re-armed after every change, so nothing is polled per frame. When a deadline passes (or is found
// already passed at a re-arm) the mission's progress is updated and reported through the mission
// service, which makes it Completable, fires MissionUpdatedSignal and saves; then the next deadline is
// armed. A mission leaves the map only when its countdown finishes, also when it was completed
// earlier through a skip, and is then reported once more.
//
// The map is run-time state: after a restart it fills again as the missions' first updates arrive.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/date_time.h"

namespace hollin {

class IMission;
class SignalBus;
class TimeService;
struct MissionUpdatedSignal;

class MissionTimeProgressManager {
 public:
  using MissionPtr = std::shared_ptr<IMission>;
  // What the manager asks of the mission service.
  struct Sources {
    // The mission's saved record (untyped), or null.
    std::function<void*(const IMission&)> missionData;
    // HandleMissionUpdated: event, MissionUpdatedSignal and save.
    std::function<void(const MissionPtr&)> missionUpdated;
  };

  // Subscribes to MissionUpdatedSignal at once; without a bus nothing is tracked, without a time service
  // only deadlines found passed at a re-arm are finished.
  MissionTimeProgressManager(Sources sources, TimeService* timeService, SignalBus* signalBus);
  ~MissionTimeProgressManager();
  MissionTimeProgressManager(const MissionTimeProgressManager&) = delete;
  MissionTimeProgressManager& operator=(const MissionTimeProgressManager&) = delete;

  void TrackMission(const MissionPtr& mission);
  // Recomputes every tracked deadline against the current time, reports each mission and re-arms (the
  // debug time shift).
  void UpdateAllMissionTimes();
  void Dispose();

  // The tracked missions and their deadlines, in tracking order.
  struct Entry {
    MissionPtr mission;
    platform::DateTimeOffset deadline;
    // Being finished: still counts as tracked, but no re-arm picks it again.
    bool finishing = false;
  };
  const std::vector<Entry>& MissionsInTimeProgress() const { return missionsInTimeProgress_; }

 private:
  void OnMissionUpdated(const MissionUpdatedSignal& signal);
  void OnTimer();
  // False when the mission has no active time objective.
  bool ComputeDeadline(const IMission& mission, platform::DateTimeOffset& deadline) const;
  void ReArmTimer();
  void FinishCountdown(const MissionPtr& mission);
  Entry* Find(const IMission* mission);

  Sources sources_;
  TimeService* timeService_ = nullptr;
  SignalBus* signalBus_ = nullptr;
  std::vector<Entry> missionsInTimeProgress_;
  bool disposed_ = false;
};

}  // namespace hollin
