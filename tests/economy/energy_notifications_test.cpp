// The device notifications about energy: when a tank fills up again, and the reminder of the shop's
// free daily energy at the configured hour, against a local notification service and vendors that
// record what they are asked.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/ads/ads_tracking_module.h"
#include "economy/energy/energy_config.h"
#include "economy/energy/energy_notification_actions.h"
#include "economy/energy/energy_tracking_module.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"
#include "platform/engine/date_time.h"
#include "shop/i_vendors_hook.h"
#include "tests/support/game_types.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

// The time under test comes entirely from the constructor argument and stays put, so the distance
// to the delivery hour is the same however long a test takes. It also reports itself as reliable,
// so no doubt about the clock enters the result.
class StillClock final : public ITimeProvider {
 public:
  explicit StillClock(DateTimeOffset now) : now_(now) {}
  DateTimeOffset GetTime() const override { return now_; }
  bool IsTimeReliable() const override { return true; }

 private:
  DateTimeOffset now_;
};

struct NotificationsDouble final : ILocalNotificationsHook {
  const LocalNotificationActionConfig* GetConfig(const std::type_info& type) const override {
    // A config is handed out for exactly one action type, and any other type gets null. An action
    // that asked under the wrong type would therefore find no config and deliver nothing.
    return type == typeid(CollectFreeEnergyNotificationAction) ? &config : nullptr;
  }
  void SendNotification(const LocalNotificationActionConfig& sent, const DateTimeOffset& at,
                        bool ignoreSafeHours) override {
    // Addresses are compared, not contents: the action has to pass on the very object that
    // GetConfig returned, and an equal copy would fail.
    EXPECT_EQ(&sent, &config);
    EXPECT_FALSE(ignoreSafeHours);
    // Deliveries accumulate, so a test that runs several cases has to clear the list between them.
    deliveries.push_back(at);
  }
  LocalNotificationActionConfig config;
  std::vector<DateTimeOffset> deliveries;
};

// Stands in for the shop. It counts refreshes and answers with whatever ids the test put into
// offers, so a refresh here does not change the offers by itself.
struct VendorsDouble final : IVendorsHook {
  void RefreshVendors(bool force) override {
    EXPECT_FALSE(force);
    ++refreshes;
  }
  std::vector<std::string> NewVendorOfferIds() const override { return offers; }
  std::vector<std::string> offers;
  int refreshes = 0;
};

TEST(EnergyFullNotification, IsDueAfterTheWholePeriodsThatFillTheTank) {
  struct Case {
    const char* name;
    int current;
    int charges;
    int64_t seconds;
  };
  // Periods are counted whole. Ten energy are missing at 90 of 100: with 3 charges per period,
  // three periods give 9 and a fourth is needed, so 4 * 120 = 480 seconds. With 0 charges the
  // count falls back to one per period, which also avoids a division by zero. At or above the cap
  // the answer is 0, not a negative time.
  const Case cases[] = {
      {"ten missing, one charge per period", 90, 1, 1200},
      {"two charges per period take half as long", 90, 2, 600},
      {"a period that overfills still counts whole", 90, 3, 480},
      {"content without charges regenerates one", 90, 0, 1200},
      {"at the cap", 100, 1, 0},
      {"above the cap", 130, 1, 0},
  };
  EnergyConfig config;
  config.maxEnergyCap = 100;
  config.cooldownTimeInSeconds = 120;
  for (const Case& c : cases) {
    config.chargesPerCooldownTime = c.charges;
    EXPECT_EQ(EnergyNotificationAction::SecondsUntilFull(config, c.current), c.seconds) << c.name;
  }
}

// Runs the reminder action against the two doubles. Each test sets the offers and the local time
// and then reads the deliveries that were recorded.
class FreeEnergyReminder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hooks are given the addresses of fixture members, so TearDown has to reset them before
    // the fixture goes away.
    Hook<ILocalNotificationsHook>::Set(&notifications);
    Hook<IVendorsHook>::Set(&vendors);
    // Delivery at 18:00 with at least 3600 seconds of inactivity puts the boundary at 17:00, which
    // the cases below approach from both sides.
    notifications.config.targetDeliveryStartTime = 18;
    notifications.config.minimumInactiveTimeSeconds = 3600;
    vendors.offers = {"gems_small", "daily_energy"};
  }
  void TearDown() override {
    Hook<ILocalNotificationsHook>::Reset();
    Hook<IVendorsHook>::Reset();
    TimeProviderStatic::Reset();
  }
  // Local clock time of 2026-03-02 at UTC+02:00.
  static DateTimeOffset At(int hour, int minute) {
    return DateTimeOffset{DateTime(2026, 3, 2, hour, minute), TimeSpan::FromHours(2)};
  }
  // The clock is replaced before the action executes, because the action takes no time argument
  // and depends on the static provider. A new action per call keeps state from carrying over
  // between cases.
  void RunAt(DateTimeOffset now) {
    TimeProviderStatic::Set(std::make_shared<StillClock>(now));
    CollectFreeEnergyNotificationAction action;
    action.Execute();
  }

  NotificationsDouble notifications;
  VendorsDouble vendors;
};

TEST_F(FreeEnergyReminder, IsSentForTodaysDeliveryHourOnlyWhileItIsFarEnoughAhead) {
  struct Case {
    const char* name;
    DateTimeOffset now;
    bool sent;
  };
  // The comparison is strict. At 16:59 the delivery is 61 minutes or 3660 seconds ahead and is
  // sent; at 17:00 it is exactly 3600 seconds ahead and is not. Once the hour has begun nothing is
  // sent, and the reminder does not move to the next day.
  const Case cases[] = {
      {"in the morning", At(10, 0), true},
      {"an hour and a minute before", At(16, 59), true},
      {"exactly the minimum before", At(17, 0), false},
      {"within the delivery hour", At(18, 30), false},
      {"in the evening", At(21, 0), false},
  };
  for (const Case& c : cases) {
    notifications.deliveries.clear();
    RunAt(c.now);
    // This has to be an ASSERT, since element 0 is read next and an empty list would be read out
    // of bounds.
    ASSERT_EQ(notifications.deliveries.size(), c.sent ? 1u : 0u) << c.name;
    if (c.sent) {
      EXPECT_EQ(notifications.deliveries[0], At(18, 0)) << c.name;
      // The offset is checked separately, so a delivery given as 16:00 UTC, the same instant as
      // 18:00 at UTC+02:00, would fail here.
      EXPECT_EQ(notifications.deliveries[0].offset, TimeSpan::FromHours(2)) << c.name << ": local time";
    }
  }
}

TEST_F(FreeEnergyReminder, NeedsTheFreeOfferAmongTheRefreshedVendorsAndAConfig) {
  vendors.offers = {"gems_small"};
  RunAt(At(10, 0));
  // The refresh is expected even though no free offer turns up, as the offers are to be judged
  // after a refresh and not before it.
  EXPECT_EQ(vendors.refreshes, 1);
  EXPECT_TRUE(notifications.deliveries.empty());

  vendors.offers = {"daily_energy"};
  // The offer is now present and the time is early enough, so the absent service is the one thing
  // left that can stop the delivery. The action has to cope with that without crashing.
  Hook<ILocalNotificationsHook>::Reset();
  RunAt(At(10, 0));
  EXPECT_TRUE(notifications.deliveries.empty()) << "no local notification service";
}

// The game's content: the two action configs name their actions, so the service finds each by the
// action's type, and the tracking modules are assets of their own types.
class EnergyContent : public ::testing::Test {
 protected:
  // The content's config of the action's exact type, as the local notification service answers.
  struct ContentNotifications final : ILocalNotificationsHook {
    const LocalNotificationActionConfig* GetConfig(const std::type_info& type) const override {
      // Configs without an action are skipped before the typeid is taken, since typeid of a
      // dereferenced null pointer throws. The dynamic type must match exactly, so a class derived
      // from the wanted action does not count. With two matches the first one wins.
      for (const LocalNotificationActionConfig* config : Configs())
        if (config->notificationAction && typeid(*config->notificationAction) == type) return config;
      return nullptr;
    }
    void SendNotification(const LocalNotificationActionConfig& sent, const DateTimeOffset& at,
                          bool) override {
      deliveries.emplace_back(&sent, at);
    }
    // The config's address is kept next to the time, so a test can tell which content config was
    // sent.
    std::vector<std::pair<const LocalNotificationActionConfig*, DateTimeOffset>> deliveries;
  };

  void SetUp() override {
    testing::RegisterAllGameTypes();
    // The path has to be set before Reload, which reads the content from there. TearDown clears
    // the path and reloads again, so the game's content does not stay behind for later tests.
    platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/content");
    platform::ConfigsCollection::Reload();
  }
  void TearDown() override {
    Hook<ILocalNotificationsHook>::Reset();
    Hook<IVendorsHook>::Reset();
    TimeProviderStatic::Reset();
    platform::ContentRoot::SetPath({});
    platform::ConfigsCollection::Reload();
  }
  static std::vector<LocalNotificationActionConfig*> Configs() {
    return platform::ConfigsCollection::Get().GetConfigs<LocalNotificationActionConfig>();
  }
  template <class Action>
  static const LocalNotificationActionConfig* ConfigOf() {
    // The lookup object is temporary, but the returned pointer outlives it, because it points to a
    // config of the collection and not to anything the lookup owns.
    ContentNotifications lookup;
    return lookup.GetConfig(typeid(Action));
  }
};

TEST_F(EnergyContent, TheNotificationConfigsHoldTheirActionsTimesAndTexts) {
  const LocalNotificationActionConfig* full = ConfigOf<EnergyNotificationAction>();
  // Null means that no config names exactly this action type. The test stops here because the
  // fields are read through the pointer next.
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->minimumInactiveTimeSeconds, 1800);
  EXPECT_EQ(full->titleLocaId, "notification_energy_full_title");
  EXPECT_EQ(full->bodyLocaId, "notification_energy_full_body");
  const LocalNotificationActionConfig* free = ConfigOf<CollectFreeEnergyNotificationAction>();
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->targetDeliveryStartTime, 18);
  EXPECT_EQ(free->minimumInactiveTimeSeconds, 3600);
  EXPECT_EQ(free->titleLocaId, "notification_free_energy_title");
  EXPECT_EQ(free->bodyLocaId, "notification_free_energy_body");
  EXPECT_NE(full->notificationIdentifier, free->notificationIdentifier) << "taps tell them apart";
}

TEST_F(EnergyContent, TheFreeEnergyReminderRunsOnItsContentConfig) {
  ContentNotifications notifications;
  VendorsDouble vendors;
  vendors.offers = {"daily_energy"};
  Hook<ILocalNotificationsHook>::Set(&notifications);
  Hook<IVendorsHook>::Set(&vendors);
  const LocalNotificationActionConfig* config = ConfigOf<CollectFreeEnergyNotificationAction>();
  ASSERT_NE(config, nullptr);
  // The offset is one hour here and two in the fixture above, so the reminder has to follow the
  // offset of the current time and cannot rely on a fixed one.
  const auto at = [](int hour, int minute) {
    return DateTimeOffset{DateTime(2026, 3, 2, hour, minute), TimeSpan::FromHours(1)};
  };
  // The content's own action object, as the service runs it.
  for (const auto& [now, sent] : {std::pair{at(10, 0), true}, std::pair{at(17, 30), false}}) {
    notifications.deliveries.clear();
    TimeProviderStatic::Set(std::make_shared<StillClock>(now));
    // Both rounds use the same action object from the content, so it has to be able to execute
    // again after Dispose. At 17:30 the delivery is 30 minutes ahead, less than the 3600 seconds
    // the config asks for.
    config->notificationAction->Execute();
    config->notificationAction->Dispose();
    ASSERT_EQ(notifications.deliveries.size(), sent ? 1u : 0u) << "an hour ahead is not far enough";
    if (sent) {
      EXPECT_EQ(notifications.deliveries[0].first, config);
      EXPECT_EQ(notifications.deliveries[0].second, at(18, 0));
    }
  }
}

TEST_F(EnergyContent, TheTrackingModulesAreGameplayAssetsOfTheirTypes) {
  const auto& configs = platform::ConfigsCollection::Get();
  // The pointer is null both when no asset has this name and when the asset has another type, so
  // the ASSERT below covers both mistakes.
  const auto* energy = dynamic_cast<const EnergyTrackingModule*>(configs.FindByName("EnergyTrackingModule"));
  const auto* ads = dynamic_cast<const AdsTrackingModule*>(configs.FindByName("AdsTrackingModule"));
  ASSERT_NE(energy, nullptr);
  ASSERT_NE(ads, nullptr);
  // The casts to the common base give the braced list one element type, without which the loop
  // would not compile.
  for (const ATrackingModule* module :
       {static_cast<const ATrackingModule*>(energy), static_cast<const ATrackingModule*>(ads)}) {
    EXPECT_EQ(module->Context(), TrackingModules::Gameplay) << module->name();
    EXPECT_TRUE(module->ShouldBeActivated()) << module->name();
    EXPECT_FALSE(module->EnableLogs()) << module->name();
  }
}

}  // namespace
}  // namespace hollin
