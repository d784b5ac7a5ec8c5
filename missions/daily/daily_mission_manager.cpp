/*
 * Keeps two lists in step by mission id: the saved records in data_ and the DailyMission objects
 * in missions_ built from them. A refresh prunes the records, generates the lacking ones and then
 * builds an object for each record without one, which also restores missions after a restart.
 * Midnight, a clock shift and the feature being switched on do not touch the lists directly; they
 * ask the mission service to refresh. Re-roll and completion change both lists and raise their
 * events at fixed points between the steps.
 */
#include "missions/daily/daily_mission_manager.h"

#include <algorithm>

#include "frame/configs/config_service.h"
#include "frame/configs/interface_config.h"
#include "frame/features/feature_service.h"
#include "frame/log/log.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/signals/time_shifted_signal.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_service.h"
#include "missions/citizens/citizen_config.h"
#include "missions/daily/daily_mission_data_helper.h"
#include "missions/daily/i_mission_generator_config.h"
#include "missions/daily/mission_generator.h"
#include "missions/properties/character_speech_bubble.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/service/mission_service.h"

namespace hollin {

// The time provider, configs, save data and missions data provider are kept as references and must
// outlive the manager. Services are looked up once here, so one that starts later is not picked up
// by the pointers kept.
DailyMissionManager::DailyMissionManager(const ITimeProvider& timeProvider,
                                         const IMissionGeneratorConfig& generatorConfig,
                                         IDailyMissionData& dailyMissionData, IMissionGenerator* generator,
                                         const IMissionsDataProvider& missionsDataProvider,
                                         MissionServiceAccess service)
    : timeProvider_(timeProvider),
      generatorConfig_(generatorConfig),
      data_(dailyMissionData),
      generator_(generator),
      missionsDataProvider_(missionsDataProvider),
      service_(std::move(service)),
      features_(FeatureService::TryGet()),
      time_(TimeService::TryGet()) {
  if (SignalBusService* bus = SignalBusService::TryGet()) bus_ = &bus->SignalBus();
  interfaceConfig_ = ConfigService::LoadIfPresent<InterfaceConfig>();
  if (ConfigService* configs = ConfigService::TryGet()) {
    // Has is asked first because this registry is optional; without it missions are built with a
    // null speaker.
    if (configs->Has<CitizenRegistryConfig>(DAILY_MISSION_CITIZEN_REGISTRY_CONFIG_NAME))
      citizenRegistryConfig_ =
          &configs->Load<CitizenRegistryConfig>(DAILY_MISSION_CITIZEN_REGISTRY_CONFIG_NAME);
  }
  // Only a feature that is off at construction needs watching, since the subscription serves just
  // to refresh when it comes on. featureSubscribed_ remembers the choice for Dispose.
  if (features_ != nullptr && !features_->IsFeatureEnabled(FEATURE_NAME)) {
    features_->OnFeatureStateChanged += platform::Delegate<void(const std::string&, bool)>::From(
        this, &DailyMissionManager::OnFeatureStateChanged);
    featureSubscribed_ = true;
  }
  ArmEndOfDay();
  if (bus_ != nullptr) bus_->Subscribe(this, &DailyMissionManager::OnTimeShifted, InvokeTime::Immediate);
}

DailyMissionManager::~DailyMissionManager() {
  Dispose();
}

// Runs once, whether called by the owner or by the destructor. It must remove the callbacks bound
// to this object, or they would be called on a destroyed manager.
void DailyMissionManager::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The kept pointer is used only if it is still the running service; a service that was shut down
  // or replaced must not be touched through it.
  if (featureSubscribed_ && FeatureService::TryGet() == features_ && features_ != nullptr) {
    features_->OnFeatureStateChanged -= platform::Delegate<void(const std::string&, bool)>::From(
        this, &DailyMissionManager::OnFeatureStateChanged);
  }
  featureSubscribed_ = false;
  if (time_ != nullptr && TimeService::TryGet() == time_)
    time_->UnregisterInterval(TimeService::Callback::From(this, &DailyMissionManager::EndOfDayHandler));
  if (bus_ != nullptr) bus_->Unsubscribe(this, &DailyMissionManager::OnTimeShifted, InvokeTime::Immediate);
}

int DailyMissionManager::GetSecondsToEndOfDay() const {
  const platform::DateTimeOffset now = timeProvider_.GetTime();
  // At 23:59:30.25 there are 29.75 seconds left and the result is 29. At exactly midnight it is a
  // full day, 86400, not 0.
  const platform::DateTime midnight = now.dateTime.AddDays(1).Date();
  return static_cast<int>((midnight - now.dateTime).ticks / platform::TimeSpan::TICKS_PER_SECOND);
}

void DailyMissionManager::ArmEndOfDay() {
  if (time_ == nullptr) return;
  // One second past the truncated count lands just after midnight; an interval of 0 would run every
  // frame until then.
  const int seconds = std::max(1, GetSecondsToEndOfDay() + 1);
  time_->RegisterInterval(TimeService::Callback::From(this, &DailyMissionManager::EndOfDayHandler),
                          static_cast<float>(seconds));
}

// Also run by a clock shift, when the armed interval was measured from the old time. So the
// interval is dropped first, and a new one is measured from the current time after the refresh.
void DailyMissionManager::EndOfDayHandler() {
  if (time_ != nullptr)
    time_->UnregisterInterval(TimeService::Callback::From(this, &DailyMissionManager::EndOfDayHandler));
  RefreshService();
  ArmEndOfDay();
}

void DailyMissionManager::OnTimeShifted(const TimeShiftedSignal&) {
  EndOfDayHandler();
}

void DailyMissionManager::OnFeatureStateChanged(const std::string& feature, bool enabled) {
  if (feature == FEATURE_NAME && enabled) RefreshService();
}

void DailyMissionManager::RefreshService() const {
  // An injected function takes precedence over the running service; with neither, the request is
  // dropped.
  if (service_.refresh) {
    service_.refresh();
  } else if (MissionService* missions = MissionService::TryGet()) {
    missions->Refresh();
  }
}

std::vector<ItemMissionObjective*> DailyMissionManager::ActiveItemObjectives() const {
  if (service_.activeItemObjectives) return service_.activeItemObjectives();
  MissionService* missions = MissionService::TryGet();
  return missions != nullptr ? missions->GetActiveItemMissionObjectives()
                             : std::vector<ItemMissionObjective*>{};
}

void DailyMissionManager::RefreshMissions() {
  auto& records = data_.GeneratedMissions();
  // Records without a definition go first, so that their places count as free in the calculation
  // below.
  std::erase_if(records, [this](const GeneratedMissionData& record) {
    return record.missionDefinitionId.empty() || DailyMissionDataHelper::GetMissionDefinitionConfig(
                                                     generatorConfig_, record.missionDefinitionId) == nullptr;
  });
  // With a maximum of 3 and 2 records left, 1 mission is generated. With 4 records the amount is
  // 0, yet the call is still needed because it builds the objects for saved records.
  CreateMissions(
      std::max(0, generatorConfig_.MaxConcurrentDailyMissions() - static_cast<int>(records.size())));
}

void DailyMissionManager::CreateMissions(int amount) {
  auto& records = data_.GeneratedMissions();
  // The ids known before generation tell new missions from restored ones, so that only new ones
  // raise the activation event.
  std::set<std::string> present;
  for (const GeneratedMissionData& record : records) present.insert(record.id);

  if (amount > 0) {
    // Read once, so each mission of this batch is generated against the same objectives.
    const std::vector<ItemMissionObjective*> objectives = ActiveItemObjectives();
    for (int i = 0; i < amount; ++i) {
      std::optional<GeneratedMissionData> record =
          generator_ != nullptr ? generator_->GenerateMission(objectives) : std::nullopt;
      if (!record) {
        Log::Error(GENERATION_FAILED);
        // Records generated before the failure stay and are built below.
        break;
      }
      records.push_back(std::move(*record));
    }
  }
  // Index by index: building raises events whose listeners may save, never reshape the list.
  for (size_t i = 0; i < records.size(); ++i) {
    // Skipping existing objects makes repeated refreshes harmless to running missions. A record
    // whose config cannot be built stays in the list and is tried again at the next call.
    if (FindMission(records[i].id) != nullptr) continue;
    if (auto config = BuildConfig(records[i])) CreateMission(std::move(config), records[i]);
  }

  std::vector<std::string> fresh;
  for (const GeneratedMissionData& record : records) {
    if (!present.contains(record.id)) fresh.push_back(record.id);
  }
  if (fresh.empty()) return;
  // Written once per batch and before the activation events, so their listeners already read the
  // new time. A call that only restores missions leaves it unchanged.
  data_.SetLastMissionCreationUnixTimestamp(timeProvider_.GetTime().ToUnixTimeSeconds());
  for (const std::string& id : fresh) {
    // A new record whose config could not be built has no mission and raises no event.
    if (auto mission = FindMission(id)) OnMissionFirstActivation.Invoke(mission);
  }
}

GeneratedMissionData* DailyMissionManager::GetGeneratedMissionData(const std::string& missionId) {
  return data_.FindGeneratedMission(missionId);
}

std::shared_ptr<DailyMission> DailyMissionManager::FindMission(const std::string& missionId) const {
  for (const auto& mission : missions_) {
    if (mission->Id() == missionId) return mission;
  }
  return nullptr;
}

std::shared_ptr<GeneratedMissionConfig> DailyMissionManager::BuildConfig(
    const GeneratedMissionData& record) const {
  auto config = DailyMissionDataHelper::ConvertToConfig(generatorConfig_, record);
  if (config == nullptr) return nullptr;
  // The speech bubble is added even when the speaker stays null.
  CitizenConfig* speaker = nullptr;
  if (citizenRegistryConfig_ != nullptr)
    speaker = const_cast<CitizenConfig*>(citizenRegistryConfig_->GetById(record.citizenId));
  config->AddCustomProperty(
      std::make_shared<CharacterSpeechBubble>(speaker, BUBBLE_CONTINUE_KEY, BUBBLE_COMPLETED_KEY));
  config->AddCustomProperty(std::make_shared<MissionDecoProperties>(
      interfaceConfig_ != nullptr ? interfaceConfig_->dailyMissionCommonCardDecoTemplate
                                  : platform::PrefabReference{},
      true));
  // The definition's own properties are added last, after the speech bubble and the card
  // decoration.
  const IMissionDefinitionConfig* definition =
      DailyMissionDataHelper::GetMissionDefinitionConfig(generatorConfig_, record.missionDefinitionId);
  if (definition != nullptr && definition->DynamicCustomProperties() != nullptr) {
    for (const auto& property : *definition->DynamicCustomProperties()) config->AddCustomProperty(property);
  }
  return config;
}

std::shared_ptr<DailyMission> DailyMissionManager::CreateMission(
    std::shared_ptr<GeneratedMissionConfig> config, GeneratedMissionData& record) {
  // Keeps ids unique in missions_; a second object for the same id is refused with null.
  if (FindMission(config->Id()) != nullptr) return nullptr;
  // Only a record without a phase gets a starting one, so a restored mission keeps its progress
  // through the phases. The start is the lowest phase among the objectives: phases ordered 3, 1, 2
  // give 1. None doubles as "nothing found yet" and remains if there is no objective.
  if (record.missionPhase == MissionPhase::None) {
    MissionPhase lowest = MissionPhase::None;
    for (const auto& objective : config->MissionObjectives()) {
      if (objective == nullptr) continue;
      const MissionPhase phase = objective->RelevantMissionPhase();
      if (lowest == MissionPhase::None || phase < lowest) lowest = phase;
    }
    record.missionPhase = lowest;
  }
  auto mission = std::make_shared<DailyMission>(std::move(config), missionsDataProvider_, data_);
  // Progress is brought up to date before the mission is listed and announced, so listeners do not
  // see a stale state.
  mission->UpdateMissionProgress();
  missions_.push_back(mission);
  OnMissionUpdated.Invoke(mission);
  return mission;
}

std::shared_ptr<DailyMission> DailyMissionManager::ReplaceMission(const std::string& missionId,
                                                                  bool isFreeReRoll) {
  auto& records = data_.GeneratedMissions();
  auto old = std::find_if(records.begin(), records.end(),
                          [&](const GeneratedMissionData& record) { return record.id == missionId; });
  if (old == records.end()) return nullptr;
  // The new record takes over this slot, so the order of the records is kept. The new mission
  // object, however, goes to the end of missions_.
  const size_t position = static_cast<size_t>(old - records.begin());
  // Generated before anything is changed, which is what lets a failure leave the old mission in
  // place.
  std::optional<GeneratedMissionData> fresh =
      generator_ != nullptr ? generator_->GenerateMission(ActiveItemObjectives()) : std::nullopt;
  if (!fresh) {
    Log::Error(GENERATION_FAILED);
    return nullptr;
  }
  // Moved out before the slot is overwritten, because the re-roll event still hands the old record
  // to its listeners.
  const GeneratedMissionData oldRecord = std::move(records[position]);
  records[position] = std::move(*fresh);
  std::shared_ptr<DailyMission> created;
  if (auto config = BuildConfig(records[position]))
    created = CreateMission(std::move(config), records[position]);

  // Keeps the old mission alive for the event after its removal from missions_; null if the record
  // had no object.
  std::shared_ptr<DailyMission> oldMission;
  auto found = std::find_if(missions_.begin(), missions_.end(),
                            [&](const auto& mission) { return mission->Id() == missionId; });
  if (found != missions_.end()) {
    oldMission = *found;
    missions_.erase(found);
  }
  completableMissions_.erase(missionId);

  OnDailyMissionReRoll.Invoke(oldMission, oldRecord, created, isFreeReRoll);
  if (created != nullptr) OnMissionFirstActivation.Invoke(created);

  // Counted after the events: their listeners read the price of the re-roll just made.
  if (!LastReRollOnCurrentDay()) data_.SetCurrentDayReRollCount(0);
  // A count left from an earlier day was set to 0 above, so yesterday's 4 becomes 1 here, not 5.
  data_.SetCurrentDayReRollCount(data_.CurrentDayReRollCount() + 1);
  // Has to follow the day check above: once it is written, the last re-roll counts as today's and
  // an old count would no longer be reset.
  data_.SetLastReRollUnixTimestamp(timeProvider_.GetTime().ToUnixTimeSeconds());
  return created;
}

void DailyMissionManager::CompleteMission(const MissionPtr& mission) {
  if (mission == nullptr) return;
  // Copied now, as the id is needed for the set and the record after the phase change and the
  // event.
  const std::string id = mission->Id();
  mission->SetMissionPhase(MissionPhase::Completed);
  std::erase_if(missions_, [&](const auto& own) { return own.get() == mission.get(); });
  completableMissions_.erase(id);
  OnMissionUpdated.Invoke(mission);
  // The record is erased after the event, so a listener can still get it through
  // GetGeneratedMissionData. It is searched for only now because a listener may have changed the
  // list.
  auto& records = data_.GeneratedMissions();
  auto record = std::find_if(records.begin(), records.end(),
                             [&](const GeneratedMissionData& entry) { return entry.id == id; });
  if (record != records.end()) records.erase(record);
}

void DailyMissionManager::CheckForMissionCompletability() {
  // A copy: a listener may complete a mission.
  const auto missions = missions_;
  for (const auto& mission : missions) {
    // The set remembers the last answer for each id, so an event is raised only when it flips, in
    // either direction. It is updated before the event, so a nested check compares with the new
    // state.
    const bool was = completableMissions_.contains(mission->Id());
    mission->UpdateMissionProgress();
    const bool is = mission->IsCompletable();
    if (is) {
      completableMissions_.insert(mission->Id());
    } else if (was) {
      completableMissions_.erase(mission->Id());
    }
    if (was != is) OnMissionUpdated.Invoke(mission);
  }
}

bool DailyMissionManager::LastReRollOnCurrentDay() const {
  const int64_t last = data_.LastReRollUnixTimestamp();
  // 0 stands for no re-roll so far.
  if (last == 0) return false;
  const platform::DateTimeOffset now = timeProvider_.GetTime();
  // Both times are put on the current offset before their dates are compared. At offset +2, a
  // re-roll made at 22:30 UTC belongs to the next local day, 00:30.
  const platform::DateTimeOffset then =
      platform::DateTimeOffset::FromUnixTimeSeconds(last).ToOffset(now.offset);
  return then.dateTime.Date() == now.dateTime.Date();
}

bool DailyMissionManager::IsFreeReRollAvailable() const {
  // The stored count is reset only by the next re-roll, so on a new day it is still the old one
  // and must not be compared.
  if (!LastReRollOnCurrentDay()) return true;
  return data_.CurrentDayReRollCount() < generatorConfig_.FreeReRollsPerCycle();
}

int DailyMissionManager::GetNextReRollPrice() const {
  if (IsFreeReRollAvailable()) return 0;
  // With price 5, increase 5, cap 30 and 1 free re-roll, a count of 1 gives 5, 2 gives 10 and 6
  // gives 30; 7 would give 35 and is capped to 30. The free check above ensures that the count is
  // today's and not below the free number, so the difference is not negative.
  const int price = generatorConfig_.ReRollMissionPrice() +
                    generatorConfig_.ReRollMissionPriceIncrease() *
                        (data_.CurrentDayReRollCount() - generatorConfig_.FreeReRollsPerCycle());
  return std::min(generatorConfig_.ReRollMissionPriceCap(), price);
}

}  // namespace hollin
