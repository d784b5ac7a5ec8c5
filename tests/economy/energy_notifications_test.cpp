// The device notifications about energy: when a tank fills up again, and the reminder of the shop's
// free daily energy at the configured hour, against a local notification service and vendors that
// record what they are asked.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/energy/energy_config.h"
#include "economy/energy/energy_notification_actions.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/date_time.h"
#include "shop/i_vendors_hook.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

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
    return type == typeid(CollectFreeEnergyNotificationAction) ? &config : nullptr;
  }
  void SendNotification(const LocalNotificationActionConfig& sent, const DateTimeOffset& at,
                        bool ignoreSafeHours) override {
    EXPECT_EQ(&sent, &config);
    EXPECT_FALSE(ignoreSafeHours);
    deliveries.push_back(at);
  }
  LocalNotificationActionConfig config;
  std::vector<DateTimeOffset> deliveries;
};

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

class FreeEnergyReminder : public ::testing::Test {
 protected:
  void SetUp() override {
    Hook<ILocalNotificationsHook>::Set(&notifications);
    Hook<IVendorsHook>::Set(&vendors);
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
    ASSERT_EQ(notifications.deliveries.size(), c.sent ? 1u : 0u) << c.name;
    if (c.sent) {
      EXPECT_EQ(notifications.deliveries[0], At(18, 0)) << c.name;
      EXPECT_EQ(notifications.deliveries[0].offset, TimeSpan::FromHours(2)) << c.name << ": local time";
    }
  }
}

TEST_F(FreeEnergyReminder, NeedsTheFreeOfferAmongTheRefreshedVendorsAndAConfig) {
  vendors.offers = {"gems_small"};
  RunAt(At(10, 0));
  EXPECT_EQ(vendors.refreshes, 1);
  EXPECT_TRUE(notifications.deliveries.empty());

  vendors.offers = {"daily_energy"};
  Hook<ILocalNotificationsHook>::Reset();
  RunAt(At(10, 0));
  EXPECT_TRUE(notifications.deliveries.empty()) << "no local notification service";
}

}  // namespace
}  // namespace hollin
