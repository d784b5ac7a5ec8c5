/*
 * Checks the boot table at two levels: as composed data, and as the order in which a real boot
 * starts its services. The composed lists are compared by name with two literal lists, one for the
 * boot and one for the steps at loading complete, so adding, moving or renaming a row means
 * changing the literal too. Further checks place extra entries into the table and look at their
 * neighbours. The installed rows and the extensions are static state shared by the tests, which is
 * why the fixture removes both after each one. The last test boots the game and holds the started
 * services against the same table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game_boot.h"
#include "frame/boot/boot_table.h"
#include "frame/commands/action_command.h"
#include "frame/services/abstract_service.h"
#include "frame/services/services.h"
#include "frame/utils/type_name.h"
#include "tests/app/game_boot_fixture.h"

namespace hollin {
namespace {

// Keeps order and duplicates, so a row composed twice makes the comparison fail. Comparing plain
// strings also lets a failed check print both lists.
std::vector<std::string> Names(const std::vector<BootEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

// The designed boot order; every folder's rows composed must give exactly this.
const std::vector<std::string> DESIGNED_BOOT = {"ReferenceService",
                                                "SignalBusService",
                                                "ConfigService",
                                                "GameplayModifiersService",
                                                "AssetService",
                                                "LocalizationService",
                                                "RequestTrackingAuthorizationCommand",
                                                "TrackingService",
                                                "FirebaseService",
                                                "HandleResponseToNotificationCommand",
                                                "ServerTimeService",
                                                "TimeProvider",
                                                "TimeService",
                                                "AttributionService",
                                                "SetFirebaseAnalyticsUserPropertiesCommand",
                                                "ActivateBootstrapTracking",
                                                "RemoteConfigService",
                                                "ConfigOverridesService",
                                                "RemoteActivationService",
                                                "RemotelyActivatedGameplayModifiersService",
                                                "LiveOpsActivityService",
                                                "AudioService",
                                                "InputService",
                                                "RegisterEventSystem",
                                                "DooberingService",
                                                "GameUIService",
                                                "SocialSignInService",
                                                "VersionAndDeviceChecks",
                                                "GameSplash",
                                                "SignIn",
                                                "CloudSaveConflict",
                                                "GameDataService",
                                                "PlayerInfoService",
                                                "PurchaseHistoryService",
                                                "WaitForEngineServices",
                                                "InAppPurchaseService",
                                                "TimeZoneSync",
                                                "StatisticsService",
                                                "AdsService",
                                                "DynamicItemService",
                                                "MergeItemService",
                                                "MergeItemTierService",
                                                "EnergyService",
                                                "InventoryService",
                                                "FeatureService",
                                                "SetCurrencyInfoProvider",
                                                "CurrencyService",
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
                                                "GraphicsGroupService",
                                                "OnBeforeScenesLoad",
                                                "Spinner",
                                                "Shop",
                                                "Popups",
                                                "MergeBoard",
                                                "CloudSignOut",
                                                "ItemInfo",
                                                "MissionInfo",
                                                "AreaPopup",
                                                "Reward",
                                                "EventsList",
                                                "ScreenNotifications",
                                                "Tutorial",
                                                "Doobering",
                                                "CityPopup",
                                                "GameUi",
                                                "Game",
                                                "Debug",
                                                "RewardService",
                                                "VehicleTapRewardsService",
                                                "SupportService"};
// The second list, for the steps that run once the boot rows are through. It goes on after
// GameLoaded: the last two rows run after the signal, so nothing that listens for it may count on
// them being done.
const std::vector<std::string> DESIGNED_LOADING_COMPLETE = {"ReconcileTransformerItems",
                                                            "InitializeSceneControllersCommand",
                                                            "InteractiveHintService",
                                                            "AwaitShopStorePurchaseInitialisation",
                                                            "ClockRollbackRule",
                                                            "MigrateBuildingsCommand",
                                                            "ClientVersionChecks",
                                                            "HideLoaderCommand",
                                                            "HandleGameStateConflictCommand",
                                                            "GameplayActivation",
                                                            "GameLoaded",
                                                            "MigrateMergeEventsCommand",
                                                            "ShowMergeBoardUntilTheTownExists"};

// Installs the game's rows without running a boot, so these tests look at the table alone and no
// service is started by them.
class ComposedBootTable : public ::testing::Test {
 protected:
  void SetUp() override { app::InstallGame(); }
  void TearDown() override {
    // Fill, InsertAfter and InsertBefore write to static state. Entries left behind would appear
    // in the lists of the next test that runs in this process and break its exact comparison.
    BootTable::ClearExtensions();
    app::UninstallGame();
  }
};

// The second argument of Entries chooses the build: true keeps the Debug row, false leaves it out.
// The loading complete list takes no such argument and is compared once.
TEST_F(ComposedBootTable, EveryFoldersRowsGiveTheDesignedOrderInBothBuilds) {
  EXPECT_EQ(Names(BootTable::Entries({}, true)), DESIGNED_BOOT);
  // The release list is derived from the full one instead of being written out again, so the two
  // cannot drift apart. Without "Debug", "Game" is followed directly by "RewardService".
  std::vector<std::string> release = DESIGNED_BOOT;
  std::erase(release, "Debug");
  EXPECT_EQ(Names(BootTable::Entries({}, false)), release);
  EXPECT_EQ(Names(BootTable::LoadingCompleteEntries({})), DESIGNED_LOADING_COMPLETE);
  // The streamed message is evaluated only when the expectation fails, that is, when the list has
  // at least one name, so front() is not called on an empty vector.
  EXPECT_TRUE(BootTable::Composed().UnlistedNames().empty())
      << "a row waits for a name no folder lists: " << BootTable::Composed().UnlistedNames().front();
}

// Places three entries, one through each of the three calls, and checks them by position rather
// than against a full list, so this test needs no change when unrelated rows are added.
TEST_F(ComposedBootTable, FillsTakeTheSlotsPlaceAndInsertionsSitNextToTheirAnchor) {
  // An entry whose command does nothing. The test reads names and never runs the entries, so the
  // two insertions below can reuse the same make function.
  BootEntry probe{"ProbeTracking", BootEntryKind::Command,
                  [] { return std::make_shared<ActionCommand>([] {}); }};
  // "TrackingService" is a slot that the table lets others fill. The filling entry keeps its own
  // name, so the list shows "ProbeTracking" at that place.
  BootTable::Fill("TrackingService", probe);
  BootTable::InsertAfter("ConfigService", BootEntry{"AfterConfig", BootEntryKind::Command, probe.make});
  BootTable::InsertBefore(BootTable::GAME_LOADED,
                          BootEntry{"BeforeLoaded", BootEntryKind::Command, probe.make});
  const auto boot = Names(BootTable::Entries({}, false));
  const auto complete = Names(BootTable::LoadingCompleteEntries({}));
  // Gives the zero-based position of the first match. A name that is not in the list gives the
  // list's size.
  auto at = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  // This and the next check hold the filled slot from both sides. With "AfterConfig" inserted at
  // 3, the tracking permission command is at 7, the probe at 8 and "FirebaseService" at 9; a
  // "TrackingService" row still standing between them would break one of the two sums.
  EXPECT_EQ(at(boot, "ProbeTracking") + 1, at(boot, "FirebaseService"));
  EXPECT_EQ(at(boot, "RequestTrackingAuthorizationCommand") + 1, at(boot, "ProbeTracking"));
  EXPECT_EQ(at(boot, "ConfigService") + 1, at(boot, "AfterConfig"));
  // The anchor belongs to the loading complete list, so the insertion has to show up there and not
  // in the boot list.
  EXPECT_EQ(at(complete, "BeforeLoaded") + 1, at(complete, std::string(BootTable::GAME_LOADED)));

  // A slot takes one entry: the fill above has used it up, and a second is refused instead of
  // replacing the first.
  EXPECT_THROW(BootTable::Fill("TrackingService", probe), std::logic_error);
  // "ConfigService" is in the table, but as a finished row and not as a slot, so it can serve as
  // an anchor, as above, but cannot be filled.
  EXPECT_THROW(BootTable::Fill("ConfigService", probe), std::invalid_argument);
  // An unknown anchor throws at the call, so a misspelt name cannot silently drop an entry from
  // the boot.
  EXPECT_THROW(BootTable::InsertAfter("NoSuchEntry", probe), std::invalid_argument);
}

using BootRunOrderTest = testing::GameBootFixture;

// Ties the table to what happens: the names of the started services, in start order, must equal
// the service rows of the release table. A service started outside the table, or a row whose
// service never starts, fails the comparison.
TEST_F(BootRunOrderTest, ServicesStartInTableOrderAndTheBootReachesLoadingComplete) {
  ASSERT_TRUE(Boot());
  std::vector<std::string> started;
  // typeid on a reference to a polymorphic object gives its concrete class, not IService. The
  // comparison therefore needs each service row to carry the plain class name of the service it
  // starts.
  Services::ForEachStarted([&](IService& service) { started.push_back(PlainTypeName(typeid(service))); });
  std::vector<std::string> expected;
  // Rows of other kinds, such as commands and scenes, start no service under their own name and
  // are left out, with the one exception noted below.
  for (const auto& entry : BootTable::Entries({}, false)) {
    // The ads step is a command that registers and starts its service itself.
    if (entry.kind == BootEntryKind::Service || entry.name == "AdsService") expected.push_back(entry.name);
  }
  EXPECT_EQ(started, expected);
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
  // A boot that got through has to have counted at least one frame.
  EXPECT_GE(BootSceneController::LastBootFrames(), 1);
}

}  // namespace
}  // namespace hollin
