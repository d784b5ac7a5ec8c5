#include "frame/boot/boot_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "frame/boot/reference_service.h"
#include "frame/commands/action_command.h"
#include "frame/commands/async_action_command.h"
#include "frame/configs/config_overrides_service.h"
#include "frame/configs/config_service.h"
#include "frame/features/feature_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/scenes/scene_commands.h"
#include "frame/scenes/spinner_scene_controller.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_factory.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "frame/utils/asset_service.h"
#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "platform/engine/text/format.h"
#include "save/conflict/handle_game_state_conflict_command.h"
#include "save/device_clock/clock_rollback_rule_command.h"
#include "save/device_clock/time_zone_sync_command.h"
#include "save/firebase/firebase_service.h"
#include "save/firebase/sign_in_command.h"
#include "save/firebase/social_sign_in_service.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "save/remote_config/remote_activation_service.h"
#include "save/remote_config/remote_config_service.h"
#include "save/server_time/server_time_service.h"
#include "save/splash/game_splash_scene_controller.h"
#include "save/version_gates/client_version_checks_command.h"
#include "save/version_gates/version_and_device_checks_command.h"

namespace hollin {

namespace {

enum class Placement { Before, After };

struct Insertion {
  std::string anchor;
  Placement placement;
  BootEntry entry;
};

struct Extensions {
  std::vector<std::pair<std::string, BootEntry>> fills;
  std::vector<Insertion> insertions;
};

Extensions& TheExtensions() {
  static Extensions extensions;
  return extensions;
}

BootEntry Slot(std::string_view name) {
  return BootEntry{std::string(name), BootEntryKind::Slot, nullptr};
}

BootEntry Action(std::string_view name, std::function<void()> action) {
  return BootEntry{std::string(name), BootEntryKind::Command, [action = std::move(action)] {
                     return std::make_shared<ActionCommand>([action] {
                       if (action) action();
                     });
                   }};
}

template <class TController>
BootEntry PreloadScene(bool shouldShow) {
  return BootEntry{TController::Ref().sceneName, BootEntryKind::Scene,
                   [shouldShow] { return MakeLoadSceneCommand<TController>(shouldShow); }};
}

// Slots of entries whose owners are not built yet.
std::vector<BootEntry> Slots(std::initializer_list<std::string_view> names) {
  std::vector<BootEntry> result;
  for (std::string_view name : names) result.push_back(Slot(name));
  return result;
}

void Append(std::vector<BootEntry>& to, std::vector<BootEntry> entries) {
  for (auto& entry : entries) to.push_back(std::move(entry));
}

std::vector<BootEntry>::iterator FindEntry(std::vector<BootEntry>& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const BootEntry& entry) { return entry.name == name; });
}

// Fills first (they keep the designed places), then insertions in the order they were made.
void ApplyExtensions(std::vector<BootEntry>& entries) {
  const Extensions& extensions = TheExtensions();
  for (const auto& [slot, entry] : extensions.fills) {
    auto found = FindEntry(entries, slot);
    if (found != entries.end() && found->kind == BootEntryKind::Slot) *found = entry;
  }
  for (const auto& insertion : extensions.insertions) {
    auto found = FindEntry(entries, insertion.anchor);
    if (found == entries.end()) continue;
    entries.insert(insertion.placement == Placement::Before ? found : found + 1, insertion.entry);
  }
}

std::vector<BootEntry> BaseEntries(const BootSteps& steps, bool developmentBuild) {
  std::vector<BootEntry> entries = {
      ServiceEntry<ReferenceService>("ReferenceService"),
      ServiceEntry<SignalBusService>("SignalBusService"),
      ServiceEntry<ConfigService>("ConfigService"),
      Slot("GameplayModifiersService"),
      ServiceEntry<AssetService>("AssetService"),
      Slot("LocalizationService"),
      Slot("RequestTrackingAuthorizationCommand"),
      Slot("TrackingService"),
      ServiceEntry<FirebaseService>("FirebaseService"),
      Slot("HandleResponseToNotificationCommand"),
      ServiceEntry<ServerTimeService>("ServerTimeService"),
      Action(BootTable::TIME_PROVIDER, [] { TimeProviderStatic::Set(TimeProviderFactory::Create()); }),
      ServiceEntry<TimeService>("TimeService"),
      Slot("AttributionService"),
      Slot("SetFirebaseAnalyticsUserPropertiesCommand"),
      Action(BootTable::ACTIVATE_BOOTSTRAP_TRACKING,
             [] { Hook<ITrackingHook>::Get().ActivateModules(TrackingModules::Bootstrap); }),
      ServiceEntry<RemoteConfigService>("RemoteConfigService"),
      ServiceEntry<ConfigOverridesService>("ConfigOverridesService"),
      ServiceEntry<RemoteActivationService>("RemoteActivationService"),
      Slot("RemotelyActivatedGameplayModifiersService"),
      Slot("LiveOpsActivityService"),
      Slot("AudioService"),
      Slot("InputService"),
      // The boot view's event system goes to the input service as soon as it exists, before any lock.
      Action(BootTable::REGISTER_EVENT_SYSTEM, steps.registerEventSystem),
      Slot("DooberingService"),
      Slot("GameUIService"),
      ServiceEntry<SocialSignInService>("SocialSignInService"),
      CommandEntry<VersionAndDeviceChecksCommand>("VersionAndDeviceChecks"),
      PreloadScene<GameSplashSceneController>(true),
      CommandEntry<SignInCommand>("SignIn"),
      CommandEntry<ReadCloudGameStateCommand>("CloudSaveConflict"),
      ServiceEntry<GameDataService>("GameDataService"),
      ServiceEntry<PlayerInfoService>("PlayerInfoService"),
      Slot("PurchaseHistoryService"),
      Slot("WaitForEngineServices"),
      Slot("InAppPurchaseService"),
      CommandEntry<TimeZoneSyncCommand>("TimeZoneSync"),
      Slot("StatisticsService"),
      Slot("AdsService"),
      ServiceEntry<DynamicItemService>("DynamicItemService"),
      ServiceEntry<MergeItemService>("MergeItemService"),
      ServiceEntry<MergeItemTierService>("MergeItemTierService"),
      ServiceEntry<InventoryService>("InventoryService"),
      ServiceEntry<FeatureService>("FeatureService"),
  };
  Append(entries, Slots({"CurrencyService",
                         "EnergyService",
                         "ItemPricingService",
                         "BuyableService",
                         "PiggyBankService",
                         "PlayerXpService",
                         "HollinService",
                         "NotificationFlagService",
                         "MissionService",
                         "MissionGroupService",
                         "CityPointsService",
                         "PerksService",
                         "CityRewardService",
                         "TemporaryDataService",
                         "MergeEventsService",
                         "TutorialService",
                         "InboxService",
                         "InGameNotificationService",
                         "LocalNotificationService",
                         "SurveyService",
                         "GameplayInterruptionService",
                         "UndoService",
                         "VendorService",
                         "MergeItemAutoTriggerService",
                         "GameObjectService",
                         "ConditionDemoService",
                         "NodeService",
                         "TrafficService",
                         "GraphicsGroupService"}));
  entries.push_back(Action(BootTable::ON_BEFORE_SCENES_LOAD, steps.onBeforeScenesLoad));
  entries.push_back(PreloadScene<SpinnerSceneController>(false));
  Append(entries, Slots({"Shop", "Popups", "MergeBoard", "CloudSignOut", "ItemInfo", "MissionInfo",
                         "AreaPopup", "Reward", "EventsList", "ScreenNotifications", "Tutorial", "Doobering",
                         "CityPopup", "GameUi", "Game"}));
  if (developmentBuild) entries.push_back(Slot(BootTable::DEBUG_SCENE));
  Append(entries, Slots({"RewardService", "VehicleTapRewardsService", "SupportService"}));
  return entries;
}

std::vector<BootEntry> BaseLoadingCompleteEntries(const BootSteps& steps) {
  auto hideLoader = steps.hideLoader;
  return {
      Slot("ReconcileTransformerItems"),
      Action(BootTable::INITIALIZE_SCENE_CONTROLLERS,
             [] {
               IGameUIService& ui = Hook<IGameUIService>::Get();
               ui.InitControllers();
               ui.LogSceneInitTimes();
             }),
      Slot("InteractiveHintService"),
      Slot("AwaitShopStorePurchaseInitialisation"),
      CommandEntry<ClockRollbackRuleCommand>("ClockRollbackRule"),
      Slot("MigrateBuildingsCommand"),
      CommandEntry<ClientVersionChecksCommand>("ClientVersionChecks"),
      BootEntry{std::string(BootTable::HIDE_LOADER), BootEntryKind::Command,
                [hideLoader] {
                  return std::make_shared<AsyncActionCommand>(
                      [hideLoader](platform::async::CancellationToken token) -> platform::async::Task<> {
                        if (hideLoader) return hideLoader(token);
                        return {};
                      });
                }},
      BootEntry{"HandleGameStateConflictCommand", BootEntryKind::Command,
                [] { return std::make_shared<ActionCommand>(&HandleGameStateConflictCommand::Schedule); }},
      Action(BootTable::GAMEPLAY_ACTIVATION, steps.gameplayActivation),
      Action(BootTable::GAME_LOADED, steps.gameLoaded),
      Slot("MigrateMergeEventsCommand"),
  };
}

void Insert(std::string_view anchor, Placement placement, BootEntry entry) {
  std::vector<BootEntry> all = BaseEntries({}, true);
  Append(all, BaseLoadingCompleteEntries({}));
  ApplyExtensions(all);
  if (FindEntry(all, anchor) == all.end()) {
    throw std::invalid_argument(platform::Format("No boot entry named '{0}'", anchor));
  }
  TheExtensions().insertions.push_back(Insertion{std::string(anchor), placement, std::move(entry)});
}

}  // namespace

std::vector<BootEntry> BootTable::Entries(const BootSteps& steps, bool developmentBuild) {
  auto entries = BaseEntries(steps, developmentBuild);
  ApplyExtensions(entries);
  return entries;
}

std::vector<BootEntry> BootTable::LoadingCompleteEntries(const BootSteps& steps) {
  auto entries = BaseLoadingCompleteEntries(steps);
  ApplyExtensions(entries);
  return entries;
}

void BootTable::Fill(std::string_view slot, BootEntry entry) {
  std::vector<BootEntry> all = BaseEntries({}, true);
  Append(all, BaseLoadingCompleteEntries({}));
  auto found = FindEntry(all, slot);
  if (found == all.end() || found->kind != BootEntryKind::Slot) {
    throw std::invalid_argument(platform::Format("No boot slot named '{0}'", slot));
  }
  auto& fills = TheExtensions().fills;
  if (std::any_of(fills.begin(), fills.end(), [&](const auto& fill) { return fill.first == slot; })) {
    throw std::logic_error(platform::Format("The boot slot '{0}' is filled already", slot));
  }
  fills.emplace_back(std::string(slot), std::move(entry));
}

void BootTable::InsertBefore(std::string_view anchor, BootEntry entry) {
  Insert(anchor, Placement::Before, std::move(entry));
}

void BootTable::InsertAfter(std::string_view anchor, BootEntry entry) {
  Insert(anchor, Placement::After, std::move(entry));
}

void BootTable::ClearExtensions() {
  TheExtensions() = Extensions{};
}

const std::vector<BootConstraint>& BootTable::Constraints() {
  static const std::vector<BootConstraint> constraints = [] {
    std::vector<BootConstraint> list = {
        {"ReferenceService", "SignalBusService", true},
        {"SignalBusService", "ConfigService", true},
        {"ConfigService", "GameplayModifiersService", true},
        {"GameplayModifiersService", "AssetService"},
        {"AssetService", "LocalizationService"},
        {"LocalizationService", "RequestTrackingAuthorizationCommand", true},
        {"RequestTrackingAuthorizationCommand", "TrackingService", true},
        {"TrackingService", "FirebaseService"},
        {"FirebaseService", "HandleResponseToNotificationCommand", true},
        {"HandleResponseToNotificationCommand", "ServerTimeService"},
        {"ServerTimeService", "TimeProvider"},
        {"TimeProvider", "TimeService"},
        {"TimeService", "AttributionService"},
        {"AttributionService", "SetFirebaseAnalyticsUserPropertiesCommand"},
        {"SetFirebaseAnalyticsUserPropertiesCommand", "ActivateBootstrapTracking", true},
        {"ActivateBootstrapTracking", "RemoteConfigService"},
        {"RemoteConfigService", "ConfigOverridesService"},
        {"ConfigOverridesService", "RemoteActivationService"},
        {"RemoteActivationService", "RemotelyActivatedGameplayModifiersService"},
        {"RemotelyActivatedGameplayModifiersService", "LiveOpsActivityService"},
        {"RemoteActivationService", "LiveOpsActivityService"},
        {"LiveOpsActivityService", "AudioService"},
        {"AudioService", "InputService", true},
        {"InputService", "RegisterEventSystem", true},
        {"InputService", "DooberingService"},
        {"DooberingService", "GameUIService"},
        {"GameUIService", "SocialSignInService"},
        {"SocialSignInService", "VersionAndDeviceChecks"},
        {"VersionAndDeviceChecks", "GameSplash"},
        {"GameSplash", "GameDataService"},
        {"SignIn", "GameDataService"},
        {"CloudSaveConflict", "GameDataService"},
        {"GameDataService", "PlayerInfoService"},
        {"PlayerInfoService", "PurchaseHistoryService", true},
        {"PurchaseHistoryService", "InAppPurchaseService"},
        {"InAppPurchaseService", "TimeZoneSync"},
        {"TimeZoneSync", "StatisticsService"},
        {"StatisticsService", "AdsService"},
        {"AdsService", "DynamicItemService"},
        {"DynamicItemService", "MergeItemService"},
        {"MergeItemService", "MergeItemTierService"},
        {"MergeItemTierService", "InventoryService"},
        {"DooberingService", "CurrencyService"},
        {"DooberingService", "EnergyService"},
        {"CurrencyService", "ItemPricingService"},
        {"CurrencyService", "BuyableService"},
        {"CurrencyService", "PiggyBankService"},
        {"PlayerXpService", "HollinService"},
        {"PlayerXpService", "MissionService"},
        {"InventoryService", "MissionService"},
        {"FeatureService", "MissionService"},
        {"CurrencyService", "MissionService"},
        {"NotificationFlagService", "MissionService"},
        {"MissionService", "MissionGroupService"},
        {"MissionService", "CityPointsService"},
        {"MissionService", "MergeEventsService"},
        {"MissionService", "TutorialService"},
        {"MissionService", "GameplayInterruptionService"},
        {"CityPointsService", "PerksService"},
        {"CityPointsService", "CityRewardService"},
        {"StatisticsService", "PerksService"},
        {"PerksService", "CityRewardService"},
        {"TemporaryDataService", "MergeEventsService"},
        {"MergeEventsService", "TutorialService"},
        {"TutorialService", "InboxService"},
        {"InboxService", "InGameNotificationService"},
        {"InGameNotificationService", "LocalNotificationService"},
        {"LocalNotificationService", "SurveyService"},
        {"GameUIService", "GameplayInterruptionService"},
        {"SignalBusService", "GameplayInterruptionService"},
        {"UndoService", "VendorService"},
        {"InAppPurchaseService", "VendorService"},
        {"NodeService", "TrafficService"},
        {"TrafficService", "GraphicsGroupService"},
        {"GraphicsGroupService", "OnBeforeScenesLoad"},
        {"MissionInfo", "AreaPopup"},
        {"HollinService", "RewardService"},
        {"Doobering", "VehicleTapRewardsService"},
        {"Game", "SupportService"},
        {"Game", "Debug"},
        {"GameUi", "Debug"},
        {"ReconcileTransformerItems", "InitializeSceneControllersCommand"},
        {"InitializeSceneControllersCommand", "InteractiveHintService"},
        {"InteractiveHintService", "AwaitShopStorePurchaseInitialisation"},
        {"AwaitShopStorePurchaseInitialisation", "ClockRollbackRule"},
        {"ClockRollbackRule", "MigrateBuildingsCommand"},
        {"MigrateBuildingsCommand", "ClientVersionChecks"},
        {"ClientVersionChecks", "HideLoaderCommand"},
        {"HideLoaderCommand", "HandleGameStateConflictCommand"},
        {"HandleGameStateConflictCommand", "GameplayActivation"},
        {"GameplayActivation", "GameLoaded"},
        {"GameLoaded", "MigrateMergeEventsCommand"},
        {"SupportService", "ReconcileTransformerItems"},
    };
    // Hollin's world comes before everything that builds on it.
    for (const char* later : {"NotificationFlagService", "MissionService", "CityPointsService",
                              "PerksService", "CityRewardService", "NodeService", "TrafficService"}) {
      list.push_back({"HollinService", later});
    }
    // The game services all start before the scenes; the scenes all load after OnBeforeScenesLoad.
    for (const char* scene : {"Spinner", "Shop", "Popups", "MergeBoard", "CloudSignOut", "ItemInfo",
                              "MissionInfo", "AreaPopup", "Reward", "EventsList", "ScreenNotifications",
                              "Tutorial", "Doobering", "CityPopup", "GameUi", "Game"}) {
      list.push_back({"OnBeforeScenesLoad", scene});
    }
    return list;
  }();
  return constraints;
}

}  // namespace hollin
