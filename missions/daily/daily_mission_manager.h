#pragma once
// Owns the daily missions while the game runs: keeps at most the config's number of them, tops the set
// up from the generator at each refresh of the mission service, builds one DailyMission per saved
// record, answers completion and completability, replaces a mission on a re-roll and prices re-rolls
// by local day. Everything that must survive a restart lives in the save record.
//
// Besides the service's refreshes it refreshes once just after each local midnight and at once when
// the development clock is shifted. The midnight interval runs one second after the date changes
// (never sooner than one second ahead), so the day has turned when the refresh runs. Main thread
// only; events are raised synchronously.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_data.h"
#include "platform/engine/event.h"

namespace hollin {

class CitizenRegistryConfig;
class FeatureService;
class IMissionGenerator;
class IMissionGeneratorConfig;
class ITimeProvider;
class InterfaceConfig;
class ItemMissionObjective;
class SignalBus;
class TimeService;
struct TimeShiftedSignal;

class DailyMissionManager {
 public:
  using MissionPtr = std::shared_ptr<IMission>;
  static constexpr const char* FEATURE_NAME = "AllowDailyMissions";
  static constexpr const char* DAILY_MISSION_CITIZEN_REGISTRY_CONFIG_NAME =
      "DailyMissionCitizenRegistryConfig";
  static constexpr const char* BUBBLE_CONTINUE_KEY = "character_bubble_continue_mission";
  static constexpr const char* BUBBLE_COMPLETED_KEY = "character_bubble_completed_mission";
  static constexpr const char* GENERATION_FAILED =
      "Could not create daily mission. Possible reason is that the board has no generators. Aborting.";

  // What the manager asks of the mission service; empty members reach the running MissionService.
  struct MissionServiceAccess {
    std::function<void()> refresh;
    std::function<std::vector<ItemMissionObjective*>()> activeItemObjectives;
  };

  DailyMissionManager(const ITimeProvider& timeProvider, const IMissionGeneratorConfig& generatorConfig,
                      IDailyMissionData& dailyMissionData, IMissionGenerator* generator,
                      const IMissionsDataProvider& missionsDataProvider, MissionServiceAccess service = {});
  ~DailyMissionManager();
  DailyMissionManager(const DailyMissionManager&) = delete;
  DailyMissionManager& operator=(const DailyMissionManager&) = delete;

  const std::vector<std::shared_ptr<DailyMission>>& Missions() const { return missions_; }

  // Drops records whose definition is gone, then tops up to the maximum.
  void RefreshMissions();
  // Generates and builds `amount` missions (may exceed the maximum); stops at the first failure.
  void CreateMissions(int amount);
  GeneratedMissionData* GetGeneratedMissionData(const std::string& missionId);
  // The caller has taken the price. Null when the id has no record or generation fails (the old
  // mission stays and nothing is counted).
  std::shared_ptr<DailyMission> ReplaceMission(const std::string& missionId, bool isFreeReRoll);
  void CompleteMission(const MissionPtr& mission);
  void CheckForMissionCompletability();
  bool IsFreeReRollAvailable() const;
  int GetNextReRollPrice() const;
  // Forgets the mission objects; the next refresh builds them again from the current configs.
  void ClearGeneratedMissionInstances() { missions_.clear(); }
  void Dispose();

  // Whole seconds to the next local midnight, the fraction dropped.
  int GetSecondsToEndOfDay() const;

  platform::Event<MissionPtr> OnMissionUpdated;
  platform::Event<MissionPtr> OnMissionFirstActivation;
  // (old mission, old record, new mission, isFreeReRoll)
  platform::Event<MissionPtr, const GeneratedMissionData&, MissionPtr, bool> OnDailyMissionReRoll;

 private:
  std::shared_ptr<DailyMission> FindMission(const std::string& missionId) const;
  std::shared_ptr<GeneratedMissionConfig> BuildConfig(const GeneratedMissionData& record) const;
  std::shared_ptr<DailyMission> CreateMission(std::shared_ptr<GeneratedMissionConfig> config,
                                              GeneratedMissionData& record);
  std::vector<ItemMissionObjective*> ActiveItemObjectives() const;
  void RefreshService() const;
  bool LastReRollOnCurrentDay() const;
  void EndOfDayHandler();
  void ArmEndOfDay();
  void OnTimeShifted(const TimeShiftedSignal& signal);
  void OnFeatureStateChanged(const std::string& feature, bool enabled);

  const ITimeProvider& timeProvider_;
  const IMissionGeneratorConfig& generatorConfig_;
  IDailyMissionData& data_;
  IMissionGenerator* generator_;
  const IMissionsDataProvider& missionsDataProvider_;
  MissionServiceAccess service_;
  FeatureService* features_ = nullptr;
  TimeService* time_ = nullptr;
  SignalBus* bus_ = nullptr;
  const InterfaceConfig* interfaceConfig_ = nullptr;
  const CitizenRegistryConfig* citizenRegistryConfig_ = nullptr;
  std::vector<std::shared_ptr<DailyMission>> missions_;
  std::set<std::string> completableMissions_;
  bool featureSubscribed_ = false;
  bool disposed_ = false;
};

}  // namespace hollin
