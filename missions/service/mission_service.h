#pragma once
// The one way the game reaches its missions. At start it picks the graph (the remote
// "remote_graph_name" when the configs hold a graph of that name, else "MissionGraph"), builds the data
// view, the graph mission manager and the item mission info, and installs itself behind the board's
// mission hooks, and the missions' reward items behind the player level popup's. It refreshes the
// active missions on the loaded game, on every level-up and when the HUD asks (the application became
// active); it rechecks completability on currency changes once loading is complete, and every mission
// update becomes a MissionUpdatedSignal and a save.
//
// Time and waiting phases are woken by the time progress manager. Daily missions come from the daily
// mission manager while the feature "AllowDailyMissions" is on; auto-play stories come with their own
// feature.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/services/abstract_service.h"
#include "missions/daily/daily_mission_data.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/i_items_and_missions_changes_hook.h"
#include "missions/i_mission_bookmarks_hook.h"
#include "missions/i_mission_required_items_hook.h"
#include "missions/info/level_reward_item.h"
#include "missions/markers/mission_state_module.h"
#include "missions/model/i_mission.h"
#include "missions/model/mission_game_data.h"
#include "missions/model/mission_manager.h"
#include "missions/service/mission_info_manager.h"
#include "missions/service/mission_time_progress_manager.h"
#include "missions/service/missions_data_provider.h"
#include "missions/story/story_auto_play.h"
#include "platform/engine/event.h"

namespace hollin {

class IMissionGenerator;
class IReward;
class GameDataService;
class ItemMissionObjective;
class MergeItemConfig;
class MissionGraph;
class SignalBus;
struct CurrencyUpdatedSignal;
struct GameLoadedSignal;

// Runs after board and mission changes (once per frame, from the inventory service): completability,
// the merge event's objectives while an event board is active, the missions view, the item info panel
// and the slot views without animation.
class HandleItemsAndMissionsChangesCommand {
 public:
  void Execute();
};

class MissionService final : public AbstractService<MissionService>,
                             public IItemsAndMissionsChangesHook,
                             public IMissionBookmarksHook,
                             public IMissionRequiredItemsHook {
 public:
  using MissionPtr = std::shared_ptr<IMission>;
  static constexpr const char* GRAPH_NAME = "MissionGraph";
  static constexpr const char* REMOTE_GRAPH_NAME_KEY = "remote_graph_name";
  static constexpr const char* DAILYMISSION_REFRESHED_NOTIFICATION = "DailyMissionRefreshedNotification";
  static constexpr const char* MISSIONS_COMPLETED_COUNTER = "missionsCompleted";
  static constexpr const char* DAILY_MISSIONS_COMPLETED_COUNTER = "dailyMissionsCompleted";

  MissionService();
  ~MissionService() override;

  platform::async::Task<> Start() override;
  void Dispose() override;

  const std::string& GraphName() const { return graphName_; }
  // Daily missions first, then the graph missions.
  std::vector<MissionPtr> Missions() const;
  void Refresh();
  void CheckForMissionCompletability();
  void HandleMissionUpdated(const MissionPtr& mission);
  void CompleteMission(const std::string& missionId);
  MissionPtr GetActiveMissionById(const std::string& missionId) const;
  std::vector<std::shared_ptr<IReward>> GetRewards(const std::string& missionId) const;
  std::vector<std::shared_ptr<IReward>> GetCompletedMissionRewards() const;
  // The saved entry of a graph mission, the generated record of a daily mission; null for other kinds.
  void* GetMissionData(const IMission& mission) const;
  void SetSerializedMissionPhase(const IMission& mission, MissionPhase phase);
  void SetupMissionObjectivesForNewPhase(const IMission& mission, MissionPhase phase);
  std::vector<std::pair<std::shared_ptr<const MergeItemConfig>, int>> GetItemAmountsFromAllObjectives(
      const IMission& mission) const;
  std::vector<std::pair<std::shared_ptr<const MergeItemConfig>, int>> GetItemAmountsFromActiveObjectives(
      const IMission& mission) const;
  std::vector<std::pair<std::string, int>> GetActiveCurrencyObjectives(const IMission& mission) const;
  std::vector<ItemMissionObjective*> GetActiveItemMissionObjectives() const;
  const std::vector<std::string>& GetBookmarkedLandmarkIds() const override;
  // Every item objective's templates, of every phase, of the active graph missions.
  std::vector<std::string> GetRequiredItemTemplateIds() const override;
  void AddBookmarkedLandmarkId(const std::string& landmarkId);
  void RemoveBookmarkedLandmarkId(const std::string& landmarkId);
  bool IsAvailable() const override { return true; }

  // Null before Start or without a graph.
  MissionManager* GetMissionManager() const { return manager_.get(); }
  MissionInfoManager* GetMissionInfoManager() const { return infoManager_.get(); }
  MissionTimeProgressManager* GetMissionTimeProgressManager() const { return timeProgressManager_.get(); }
  // The daily mission generator over the running game; null without its config.
  IMissionGenerator* GetMissionGenerator() const { return missionGenerator_.get(); }
  // What objectives measure against; null before Start.
  const IMissionsDataProvider* DataProvider() const { return provider_.get(); }
  const StoryAutoPlay& GetStoryAutoPlay() const { return storyAutoPlay_; }
  MissionGameData& Record() const { return *record_; }
  // Null before Start or without the generator.
  DailyMissionManager* GetDailyMissionManager() const { return dailyManager_.get(); }

  void HandleItemsAndMissionsChanges() override;

  platform::Event<MissionPtr> OnMissionFirstActivation;
  platform::Event<MissionPtr> OnMissionUpdated;
  platform::Event<MissionPtr, const GeneratedMissionData&, MissionPtr, bool> OnDailyMissionReRoll;

 private:
  void OnCurrencyUpdated(const CurrencyUpdatedSignal& signal);
  void OnGameLoaded(const GameLoadedSignal& signal);
  void OnLeveledUp(int level);
  void OnManagerUpdated(MissionPtr mission);
  void OnManagerFirstActivation(MissionPtr mission);
  MissionGraph* ChooseGraph();
  void CreateDailyMissionManager(GameDataService* save);
  void OnDailyMissionFirstActivation(MissionPtr mission);
  void OnDailyMissionReRolled(MissionPtr oldMission, const GeneratedMissionData& oldRecord,
                              MissionPtr newMission, bool isFreeReRoll);

  std::string graphName_;
  MissionGraph* graph_ = nullptr;
  MissionGameData* record_ = nullptr;
  MissionGameData fresh_;
  SignalBus* bus_ = nullptr;
  std::unique_ptr<MissionsDataProvider> provider_;
  std::unique_ptr<MissionManager> manager_;
  std::unique_ptr<MissionInfoManager> infoManager_;
  std::unique_ptr<MissionTimeProgressManager> timeProgressManager_;
  std::unique_ptr<IMissionGenerator> missionGenerator_;
  DailyMissionData* dailyRecord_ = nullptr;
  DailyMissionData freshDaily_;
  std::unique_ptr<DailyMissionManager> dailyManager_;
  MissionStateModuleHook stateModuleHook_;
  LevelRewardItemFactory levelRewardItems_;
  bool subscribed_ = false;
  bool levelUpSubscribed_ = false;
  bool gameLoadedHeard_ = false;
  StoryAutoPlay storyAutoPlay_{[this] { return Missions(); }, [this] { Refresh(); }};
};

}  // namespace hollin
