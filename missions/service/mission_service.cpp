/*
 * Runs the player's missions: it picks the mission graph, ties it to the saved record and joins
 * graph and daily missions behind one interface. Start builds the data provider, the managers and
 * the info and time helpers in order of dependency, then subscribes to signals and publishes
 * itself through hooks; Dispose undoes the links. Game load and level-ups lead to Refresh, while
 * board and currency changes lead to CheckForMissionCompletability. Updates from the managers and
 * the time helper all pass through HandleMissionUpdated, which tells listeners, fires the bus
 * signal and requests a save.
 */
#include "missions/service/mission_service.h"

#include <algorithm>

#include "economy/currency/currency_updated_signal.h"
#include "frame/boot/boot_scene_controller.h"
#include "frame/configs/config_service.h"
#include "frame/features/feature_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "frame/signals/game_loaded_signal.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "liveops/i_merge_events_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/lookups/inventory_queries.h"
#include "merge_board/scene/merge_scene_controller.h"
#include "missions/configs/mission_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/daily_mission_generator_factory.h"
#include "missions/daily/mission_generator.h"
#include "missions/graph/mission_graph.h"
#include "missions/i_mission_statistics_hook.h"
#include "missions/i_missions_view_hook.h"
#include "missions/mission_updated_signal.h"
#include "missions/model/i_setup_phase_objective.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "ui/notifications/notification_flag_service.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {

namespace json = platform::json;

namespace {

// Without a feature service there is nothing to switch the feature off, so daily missions count as
// allowed.
bool DailyMissionsAllowed() {
  const FeatureService* features = FeatureService::TryGet();
  return features == nullptr || features->IsFeatureEnabled(DailyMissionManager::FEATURE_NAME);
}

// True as well when no inventory service exists, so the graph missions are still checked then.
bool ItemsOfMainGridsCount() {
  InventoryService* inventory = InventoryService::TryGet();
  return inventory == nullptr || inventory->IsMainGridActive() || inventory->IsExtraInventoryActive();
}

}  // namespace

// The order matters: mission states and event objectives are brought up to date first, so that the
// missions view and the board's info panel and slots are redrawn from the new states.
void HandleItemsAndMissionsChangesCommand::Execute() {
  MissionService* missions = MissionService::TryGet();
  if (missions != nullptr) missions->CheckForMissionCompletability();
  InventoryService* inventory = InventoryService::TryGet();
  if (inventory != nullptr && inventory->IsEventGridActive()) {
    Hook<IMergeEventsService>::Get().CheckEventObjectiveCompletion();
  }
  Hook<IMissionsViewHook>::Get().UpdateMissionsView(nullptr);
  if (MergeSceneController* board = MergeSceneController::Get()) board->RefreshInfoPanelAndSlotViews();
}

MissionService::MissionService() = default;
MissionService::~MissionService() = default;

MissionGraph* MissionService::ChooseGraph() {
  ConfigService* configs = ConfigService::TryGet();
  if (configs == nullptr) return nullptr;
  const std::string remote = Hook<IRemoteValuesHook>::Get().GetStringValue(REMOTE_GRAPH_NAME_KEY);
  // The remote name wins only when the configs really hold a graph of that name. If it is empty or
  // names an unknown graph, GRAPH_NAME is used, so a bad remote value cannot leave the player
  // without missions while the default graph exists.
  const std::string name = !remote.empty() && configs->Has<MissionGraph>(remote) ? remote : GRAPH_NAME;
  if (!configs->Has<MissionGraph>(name)) {
    Log::Error("MissionService: the configs hold no MissionGraph named {0}; no mission is offered", name);
    return nullptr;
  }
  // The graph keeps only caches of its own; the player state lives in the record.
  auto& graph = const_cast<MissionGraph&>(configs->Load<MissionGraph>(name));
  graphName_ = graph.name();
  return &graph;
}

platform::async::Task<> MissionService::Start() {
  GameDataService* save = GameDataService::TryGet();
  if (save != nullptr) {
    // Runs before the record is registered, so the record is set up on data from which the
    // unreadable entries are already gone.
    MissionGameData::DropUnreadableProgressEntries(save->Data());
    record_ = &save->RegisterRecord<MissionGameData>(MissionGameData::SAVE_KEY);
  } else {
    // Without a save service the progress lives in a member of this service, so the code below can
    // use record_ without asking where it came from.
    record_ = &fresh_;
  }
  graph_ = ChooseGraph();
  InventoryService* inventory = InventoryService::TryGet();
  // Without a graph there is no provider and no manager. The rest of Start still runs, and the
  // methods below test manager_ and provider_ before using them.
  if (graph_ != nullptr) {
    provider_ =
        std::make_unique<MissionsDataProvider>(*graph_, *record_, save ? &save->Data() : nullptr, inventory);
    manager_ = std::make_unique<MissionManager>(*graph_, *record_, *provider_);
    manager_->OnMissionUpdated +=
        platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnManagerUpdated);
    manager_->OnMissionFirstActivation +=
        platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnManagerFirstActivation);
  }
  if (PlayerXpService* xp = PlayerXpService::TryGet()) {
    xp->OnPlayerLeveledUp += platform::Delegate<void(int)>::From(this, &MissionService::OnLeveledUp);
    // Remembered because the XP service may be absent now; Dispose removes the handler only if it
    // was added here.
    levelUpSubscribed_ = true;
  }
  if (SignalBusService* bus = SignalBusService::TryGet()) bus_ = &bus->SignalBus();
  MissionInfoManager::Sources sources;
  // These functions capture this and run later, at each rebuild of the info table, so they see the
  // missions of that moment. They must not be called after this service is destroyed.
  sources.missions = [this] { return Missions(); };
  sources.activeItemAmounts = [this](const IMission& mission) {
    std::vector<std::pair<ItemConfigPtr, int>> amounts;
    for (auto& [config, amount] : GetItemAmountsFromActiveObjectives(mission))
      amounts.emplace_back(config, amount);
    return amounts;
  };
  // Looks the inventory up at each call instead of keeping a pointer; without one, no item counts
  // as available.
  sources.usableAmount = [](const std::string& id) {
    InventoryService* boards = InventoryService::TryGet();
    return boards != nullptr ? InventoryQueries::GetUsableItemsAmountInMainGrids(*boards, id) : 0;
  };
  sources.findConfig = [](const std::string& id) -> ItemConfigPtr {
    MergeItemService* items = MergeItemService::TryGet();
    return items != nullptr ? items->FindMergeItemConfigForTemplate(id) : nullptr;
  };
  infoManager_ = std::make_unique<MissionInfoManager>(std::move(sources), bus_);
  MissionTimeProgressManager::Sources timeSources;
  timeSources.missionData = [this](const IMission& mission) { return GetMissionData(mission); };
  // Progress by time takes the same path as changes from the managers, so it too is announced and
  // saved.
  timeSources.missionUpdated = [this](const MissionPtr& mission) { HandleMissionUpdated(mission); };
  timeProgressManager_ =
      std::make_unique<MissionTimeProgressManager>(std::move(timeSources), TimeService::TryGet(), bus_);
  // The generator must exist before the daily manager, which is handed a raw pointer to it and
  // takes its config from the generator's parameters.
  missionGenerator_ = CreateDailyMissionGenerator();
  CreateDailyMissionManager(save);
  if (bus_ != nullptr) {
    bus_->Subscribe(this, &MissionService::OnCurrencyUpdated, InvokeTime::Immediate);
    bus_->Subscribe(this, &MissionService::OnGameLoaded, InvokeTime::Immediate);
    subscribed_ = true;
  }
  // Hooks are set last, when the helpers they lead to have been built; a caller coming through a
  // hook then finds a working service.
  Hook<IItemsAndMissionsChangesHook>::Set(this);
  Hook<IMissionInfoManagerHook>::Set(infoManager_.get());
  Hook<IMissionBookmarksHook>::Set(this);
  Hook<IMissionRequiredItemsHook>::Set(this);
  Hook<IMissionStateModuleHook>::Set(&stateModuleHook_);
  Hook<ILevelRewardItemHook>::Set(&levelRewardItems_);
  co_return;
}

void MissionService::CreateDailyMissionManager(GameDataService* save) {
  // The record is registered even if no daily manager can be made below, so dailyRecord_ is set in
  // either case.
  dailyRecord_ =
      save != nullptr ? &save->RegisterRecord<DailyMissionData>(DailyMissionData::SAVE_KEY) : &freshDaily_;
  const auto* generator = dynamic_cast<const MissionGenerator*>(missionGenerator_.get());
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  // Daily missions need a MissionGenerator, the data provider (which exists only with a graph) and
  // a time source. If one is missing, dailyManager_ stays null and the service offers graph
  // missions alone.
  if (generator == nullptr || provider_ == nullptr || time == nullptr) return;
  dailyManager_ = std::make_unique<DailyMissionManager>(*time, generator->Parameters().GeneratorConfig(),
                                                        *dailyRecord_, missionGenerator_.get(), *provider_);
  dailyManager_->OnMissionUpdated +=
      platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnManagerUpdated);
  dailyManager_->OnMissionFirstActivation +=
      platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnDailyMissionFirstActivation);
  dailyManager_->OnDailyMissionReRoll +=
      platform::Delegate<void(MissionPtr, const GeneratedMissionData&, MissionPtr, bool)>::From(
          this, &MissionService::OnDailyMissionReRolled);
}

// Differs from the graph missions' handler in that it also raises the notification flag for
// refreshed daily missions.
void MissionService::OnDailyMissionFirstActivation(MissionPtr mission) {
  OnMissionFirstActivation.Invoke(mission);
  if (NotificationFlagService* flags = NotificationFlagService::TryGet())
    flags->SetFlag(DAILYMISSION_REFRESHED_NOTIFICATION);
}

void MissionService::OnDailyMissionReRolled(MissionPtr oldMission, const GeneratedMissionData& oldRecord,
                                            MissionPtr newMission, bool isFreeReRoll) {
  OnDailyMissionReRoll.Invoke(oldMission, oldRecord, newMission, isFreeReRoll);
}

// Handlers are removed with the same object and method pairs that Start added. The hooks are
// cleared with ResetIf, so a hook that has since been given to another object keeps its new value.
void MissionService::Dispose() {
  AbstractService::Dispose();
  if (dailyManager_) {
    dailyManager_->OnMissionUpdated -=
        platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnManagerUpdated);
    dailyManager_->OnMissionFirstActivation -=
        platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnDailyMissionFirstActivation);
    dailyManager_->OnDailyMissionReRoll -=
        platform::Delegate<void(MissionPtr, const GeneratedMissionData&, MissionPtr, bool)>::From(
            this, &MissionService::OnDailyMissionReRolled);
    dailyManager_->Dispose();
    dailyManager_.reset();
  }
  // Destroyed only after the daily manager, which holds a raw pointer to it.
  missionGenerator_.reset();
  storyAutoPlay_.Dispose();
  Hook<IItemsAndMissionsChangesHook>::ResetIf(this);
  Hook<IMissionBookmarksHook>::ResetIf(this);
  Hook<IMissionRequiredItemsHook>::ResetIf(this);
  Hook<IMissionStateModuleHook>::ResetIf(&stateModuleHook_);
  Hook<ILevelRewardItemHook>::ResetIf(&levelRewardItems_);
  if (infoManager_) Hook<IMissionInfoManagerHook>::ResetIf(infoManager_.get());
  if (manager_) {
    manager_->OnMissionUpdated -=
        platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnManagerUpdated);
    manager_->OnMissionFirstActivation -=
        platform::Delegate<void(MissionPtr)>::From(this, &MissionService::OnManagerFirstActivation);
  }
  if (levelUpSubscribed_) {
    if (PlayerXpService* xp = PlayerXpService::TryGet())
      xp->OnPlayerLeveledUp -= platform::Delegate<void(int)>::From(this, &MissionService::OnLeveledUp);
    levelUpSubscribed_ = false;
  }
  if (subscribed_ && bus_ != nullptr) {
    bus_->Unsubscribe(this, &MissionService::OnCurrencyUpdated, InvokeTime::Immediate);
    // OnGameLoaded unsubscribes itself when it first runs, so it is removed here only if the
    // signal never came.
    if (!gameLoadedHeard_) bus_->Unsubscribe(this, &MissionService::OnGameLoaded, InvokeTime::Immediate);
  }
  subscribed_ = false;
  // The helpers are disposed but not destroyed, so pointers to them held elsewhere stay valid
  // until the service itself goes.
  if (timeProgressManager_) timeProgressManager_->Dispose();
  if (infoManager_) infoManager_->Dispose();
}

// Returns a fresh list, daily missions first and graph missions after them. Callers may complete
// or refresh missions while walking it, since the shared pointers keep the entries alive. A
// manager that does not exist adds nothing.
std::vector<MissionService::MissionPtr> MissionService::Missions() const {
  std::vector<MissionPtr> missions;
  if (dailyManager_) missions.assign(dailyManager_->Missions().begin(), dailyManager_->Missions().end());
  if (manager_) {
    std::vector<MissionPtr> graph = manager_->Missions();
    missions.insert(missions.end(), graph.begin(), graph.end());
  }
  return missions;
}

void MissionService::Refresh() {
  // The graph missions are refreshed even when the daily feature is off; only the daily refresh
  // depends on it.
  if (manager_) manager_->RefreshActiveMissions();
  if (dailyManager_ && DailyMissionsAllowed()) dailyManager_->RefreshMissions();
  const BootSceneController* boot = BootSceneController::Get();
  // Level-ups can call Refresh while the game is still loading; the story must not start playing
  // by itself until loading is complete.
  if (boot != nullptr && boot->LoadingComplete()) storyAutoPlay_.Start();
}

void MissionService::CheckForMissionCompletability() {
  // Daily missions are checked whichever board is active; only the graph missions below depend on
  // the main or the extra inventory.
  if (dailyManager_) dailyManager_->CheckForMissionCompletability();
  // While an event board is active the graph missions keep their last state.
  if (manager_ && ItemsOfMainGridsCount()) manager_->CheckForMissionCompletability();
}

void MissionService::HandleItemsAndMissionsChanges() {
  HandleItemsAndMissionsChangesCommand command;
  command.Execute();
}

void MissionService::OnCurrencyUpdated(const CurrencyUpdatedSignal&) {
  const BootSceneController* boot = BootSceneController::Get();
  // Currency changes during loading are ignored; the refresh in OnGameLoaded comes once the game
  // is loaded.
  if (boot == nullptr || !boot->LoadingComplete()) return;
  CheckForMissionCompletability();
}

void MissionService::OnGameLoaded(const GameLoadedSignal&) {
  // Guards against a second delivery, so the first refresh after loading happens once. The flag
  // also tells Dispose that the subscription is already gone.
  if (gameLoadedHeard_) return;
  gameLoadedHeard_ = true;
  if (bus_ != nullptr) bus_->Unsubscribe(this, &MissionService::OnGameLoaded, InvokeTime::Immediate);
  Refresh();
  // Refresh starts the story only when a boot controller reports that loading is complete; here
  // the signal itself is enough, even without a controller.
  storyAutoPlay_.Start();
}

void MissionService::OnLeveledUp(int) {
  Refresh();
}

void MissionService::OnManagerUpdated(MissionPtr mission) {
  HandleMissionUpdated(mission);
}

void MissionService::OnManagerFirstActivation(MissionPtr mission) {
  OnMissionFirstActivation.Invoke(mission);
}

// Direct listeners hear of the change first, then the bus. The bus signal also expires the info
// table, so its next read is rebuilt with the mission's new state. The save is requested last,
// after listeners had their chance to change data.
void MissionService::HandleMissionUpdated(const MissionPtr& mission) {
  OnMissionUpdated.Invoke(mission);
  if (bus_ != nullptr) bus_->Fire(MissionUpdatedSignal{mission});
  if (GameDataService* save = GameDataService::TryGet()) save->SaveSoon();
}

void MissionService::CompleteMission(const std::string& missionId) {
  MissionPtr mission = GetActiveMissionById(missionId);
  // The kind is taken from the mission's type, as both kinds are looked up by id in one list.
  const bool daily = mission != nullptr && dynamic_cast<const DailyMission*>(mission.get()) != nullptr;
  // Refuses an id that is not active, and a mission whose own manager is missing. After this check
  // the matching manager can be used without a further test.
  if (!mission || (daily ? !dailyManager_ : !manager_)) {
    Log::Error("Mission " + missionId + " not available for completion.");
    return;
  }
  if (daily) {
    dailyManager_->CompleteMission(mission);
    // Daily and graph missions raise separate counters, so one completion counts in one of them,
    // never in both.
    Hook<IMissionStatisticsHook>::Get().IncreaseCounter(DAILY_MISSIONS_COMPLETED_COUNTER, 1);
    return;
  }
  manager_->CompleteMission(mission);
  Hook<IMissionStatisticsHook>::Get().IncreaseCounter(MISSIONS_COMPLETED_COUNTER, 1);
}

MissionService::MissionPtr MissionService::GetActiveMissionById(const std::string& missionId) const {
  for (const MissionPtr& mission : Missions()) {
    // The first match wins, so if a daily and a graph mission shared an id, the daily one would be
    // returned.
    if (mission->Id() == missionId) return mission;
  }
  return nullptr;
}

// Covers active missions only: an unknown or inactive id is logged and gives an empty list. A
// config that is no MissionConfig gives an empty list without a log entry.
std::vector<std::shared_ptr<IReward>> MissionService::GetRewards(const std::string& missionId) const {
  MissionPtr mission = GetActiveMissionById(missionId);
  if (!mission) {
    Log::Error("Mission " + missionId + " not available.");
    return {};
  }
  const auto* config = dynamic_cast<const MissionConfig*>(&mission->MissionConfig());
  return config != nullptr ? config->Rewards() : std::vector<std::shared_ptr<IReward>>{};
}

std::vector<std::shared_ptr<IReward>> MissionService::GetCompletedMissionRewards() const {
  std::vector<std::shared_ptr<IReward>> rewards;
  if (!provider_ || graph_ == nullptr) return rewards;
  for (const std::string& id : provider_->GetCompletedMissionIds()) {
    const auto* config = dynamic_cast<const MissionConfig*>(graph_->GetMissionConfigById(id));
    // An id for which the current graph yields no MissionConfig is skipped. Rewards are appended
    // one by one and not summed, so two missions paying the same currency give two entries.
    if (config != nullptr) rewards.insert(rewards.end(), config->Rewards().begin(), config->Rewards().end());
  }
  return rewards;
}

// The type behind the pointer depends on the mission: GeneratedMissionData for a DailyMission,
// MissionProgressData for a Mission. A caller must know which kind it asked for before casting.
// Null for other kinds and possibly for a mission without a record.
void* MissionService::GetMissionData(const IMission& mission) const {
  if (const auto* daily = dynamic_cast<const DailyMission*>(&mission)) return daily->Record();
  if (dynamic_cast<const Mission*>(&mission) == nullptr) return nullptr;
  return record_->FindProgress(mission.Id());
}

void MissionService::SetSerializedMissionPhase(const IMission& mission, MissionPhase phase) {
  if (const auto* daily = dynamic_cast<const DailyMission*>(&mission)) {
    if (GeneratedMissionData* record = daily->Record()) record->missionPhase = phase;
    return;
  }
  // The cast is valid because daily missions, whose record has another type, returned above. When
  // no entry is found the phase is not stored, and none is created for it.
  if (auto* entry = static_cast<MissionProgressData*>(GetMissionData(mission))) entry->missionPhase = phase;
}

void MissionService::SetupMissionObjectivesForNewPhase(const IMission& mission, MissionPhase phase) {
  void* data = GetMissionData(mission);
  for (const auto& objective : mission.MissionConfig().MissionObjectives()) {
    // Objectives of other phases are left untouched, so progress they keep in the mission's data
    // is not set up anew.
    if (!objective || objective->RelevantMissionPhase() != phase) continue;
    // Setup is optional: an objective that does not implement the interface needs nothing at the
    // start of its phase.
    if (auto* setup = dynamic_cast<ISetupPhaseObjective*>(objective.get()))
      setup->SetupForInitialMissionPhase(data);
  }
}

namespace {

// A template because the two callers pass different vectors, one of const and one of non-const
// objective pointers.
template <class Objectives>
std::vector<std::pair<std::shared_ptr<const MergeItemConfig>, int>> ItemAmounts(
    const Objectives& objectives) {
  std::vector<std::pair<std::shared_ptr<const MergeItemConfig>, int>> amounts;
  MergeItemService* items = MergeItemService::TryGet();
  for (const ItemMissionObjective* objective : objectives) {
    if (objective == nullptr) continue;
    for (const auto& [item, amount] : objective->GetObjectives()) {
      if (item == nullptr) continue;
      auto config = items != nullptr ? items->FindMergeItemConfigForTemplate(item->TemplateId()) : nullptr;
      // The pair is kept even when no config was found, so the first part may be null and callers
      // must test it. Amounts are not merged: two objectives asking for 2 and 3 of one item give
      // two pairs.
      amounts.emplace_back(std::move(config), amount);
    }
  }
  return amounts;
}

}  // namespace

std::vector<std::pair<std::shared_ptr<const MergeItemConfig>, int>>
MissionService::GetItemAmountsFromAllObjectives(const IMission& mission) const {
  std::vector<const ItemMissionObjective*> objectives;
  for (const auto& objective : mission.MissionConfig().MissionObjectives()) {
    // An objective of another kind casts to null here; ItemAmounts drops the nulls.
    objectives.push_back(dynamic_cast<const ItemMissionObjective*>(objective.get()));
  }
  return ItemAmounts(objectives);
}

// The info table is built from this variant, so requirements of objectives that are not active do
// not count there.
std::vector<std::pair<std::shared_ptr<const MergeItemConfig>, int>>
MissionService::GetItemAmountsFromActiveObjectives(const IMission& mission) const {
  return ItemAmounts(mission.GetActiveObjectives<ItemMissionObjective>());
}

// A currency named by two active objectives appears twice; a caller that wants a total must add
// the amounts.
std::vector<std::pair<std::string, int>> MissionService::GetActiveCurrencyObjectives(
    const IMission& mission) const {
  std::vector<std::pair<std::string, int>> pairs;
  for (const CurrencyMissionObjective* objective : mission.GetActiveObjectives<CurrencyMissionObjective>()) {
    for (auto& pair : objective->GetObjectives()) pairs.push_back(std::move(pair));
  }
  return pairs;
}

std::vector<ItemMissionObjective*> MissionService::GetActiveItemMissionObjectives() const {
  std::vector<ItemMissionObjective*> objectives;
  for (const MissionPtr& mission : Missions()) {
    // Keeps missions of the main progression and those the player has bookmarked; the objectives
    // of others are left out.
    if (!mission->MainProgressionMission() && !mission->IsBookmarkedMission()) continue;
    for (ItemMissionObjective* objective : mission->GetActiveObjectives<ItemMissionObjective>()) {
      objectives.push_back(objective);
    }
  }
  return objectives;
}

std::vector<std::string> MissionService::GetRequiredItemTemplateIds() const {
  std::vector<std::string> ids;
  for (const MissionPtr& mission : Missions()) {
    // Daily missions do not count.
    if (dynamic_cast<const Mission*>(mission.get()) == nullptr) continue;
    // Walks all objectives of the config, active or not, so items of other phases are included. An
    // id can occur more than once, since duplicates are not removed.
    for (const auto& objective : mission->MissionConfig().MissionObjectives()) {
      const auto* items = dynamic_cast<const ItemMissionObjective*>(objective.get());
      if (items == nullptr) continue;
      for (const auto& requirement : items->GetObjectives()) {
        if (requirement.first != nullptr) ids.push_back(requirement.first->TemplateId());
      }
    }
  }
  return ids;
}

const std::vector<std::string>& MissionService::GetBookmarkedLandmarkIds() const {
  // Gives the returned reference something lasting to point at before Start has set the record.
  static const std::vector<std::string> none;
  return record_ != nullptr ? record_->BookmarkedLandmarkIds() : none;
}
// Call after Start, which points record_ at the saved or the fresh record.
void MissionService::AddBookmarkedLandmarkId(const std::string& landmarkId) {
  record_->AddBookmarkedLandmarkId(landmarkId);
}
void MissionService::RemoveBookmarkedLandmarkId(const std::string& landmarkId) {
  record_->RemoveBookmarkedLandmarkId(landmarkId);
}

}  // namespace hollin
