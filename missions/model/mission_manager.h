#pragma once
// The graph missions of the run: the active list in activation order, the saved progress list kept in
// line with the graph, completability checks that report only changes, and completion. It raises
// OnMissionUpdated and OnMissionFirstActivation; it never saves by itself.

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "missions/configs/mission_config.h"
#include "missions/graph/mission_graph.h"
#include "missions/model/i_missions_data_provider.h"
#include "missions/model/mission.h"
#include "missions/model/mission_game_data.h"
#include "platform/engine/event.h"

namespace hollin {

class MissionManager {
 public:
  using MissionPtr = std::shared_ptr<IMission>;

  // Drops the saved entries of ids the graph does not hold, of completed ids and of Completed phases.
  MissionManager(MissionGraph& graph, MissionGameData& record, ICompletingMissionsDataProvider& provider);

  const std::vector<MissionPtr>& Missions() const { return missions_; }
  // Landmark id to its missions, groups in graph order.
  const std::vector<std::pair<std::string, std::vector<const MissionConfig*>>>& AllLandmarkMissions() const {
    return allLandmarkMissions_;
  }
  ICompletingMissionsDataProvider& MissionsDataProvider() const { return provider_; }
  MissionGameData& Record() const { return record_; }

  void RefreshActiveMissions();
  void CheckForMissionCompletability();
  void CompleteMission(MissionPtr mission);
  // Debug tools: counts the id as completed and touches no active mission.
  void CompleteMissionById(const std::string& id);

  MissionProgressData* GetMissionProgressData(const std::string& id) { return record_.FindProgress(id); }
  const IMissionConfig* GetMissionConfig(const std::string& id) { return graph_.GetMissionConfigById(id); }
  LazySequence<AMissionNode*> GetMissionNodesBfs() { return graph_.GetMissionNodesBfs(); }
  bool IsMissionAvailable(const std::string& id) const { return Find(id) != nullptr; }
  bool IsCompleted(const std::string& id) const { return provider_.GetCompletedMissionIds().contains(id); }
  bool IsMissionLastPhaseCompletable(const std::string& id) const;
  bool IsMissionActivePhaseCompletable(const std::string& id) const;
  // Reads the saved list: true before the first refresh made the mission.
  bool IsActive(const std::string& id) const { return record_.FindProgress(id) != nullptr; }

  platform::Event<MissionPtr> OnMissionUpdated;
  platform::Event<MissionPtr> OnMissionFirstActivation;

 private:
  IMission* Find(const std::string& id) const;
  void DropUnavailable(const std::vector<const IMissionConfig*>& available);
  void CreateMission(const IMissionConfig& config);
  void RemoveEntries(const std::string& id);

  MissionGraph& graph_;
  MissionGameData& record_;
  ICompletingMissionsDataProvider& provider_;
  MissionFactory factory_;
  std::vector<MissionPtr> missions_;
  std::unordered_set<std::string> completableMissions_;
  std::vector<std::pair<std::string, std::vector<const MissionConfig*>>> allLandmarkMissions_;
};

}  // namespace hollin
