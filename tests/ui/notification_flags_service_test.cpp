/*
 * Checks flags kept in PlayerPrefs and the consumers told when they change. A test seeds the
 * store, acts through the service that Flags starts on first use, then compares the consumer's
 * trace and the stored values. Only the integer 1 counts as set, and clearing deletes the key.
 * Some tests reload the prefs or restart the engine to see what was really saved.
 */
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/player_prefs.h"
#include "tests/support/game_services_fixture.h"
#include "ui/notifications/notification_flag_service.h"

namespace hollin {
namespace {

using platform::PlayerPrefs;

constexpr std::string_view FLAG = NotificationFlagService::PIGGY_BANK_NOTIFICATION;

// Writes "<flag>=<0|1>" for each change it is told of.
class RecordingConsumer : public NotificationFlagService::INotificationConsumer {
 public:
  // The change is recorded before onChange runs, so the trace is complete whatever the callback
  // does to the registrations. Calling an empty std::function throws, hence the check.
  void OnNotificationFlagChanged(std::string_view flag, bool value) override {
    trace.push_back(std::string(flag) + "=" + (value ? "1" : "0"));
    if (onChange) onChange();
  }
  std::vector<std::string> trace;
  std::function<void()> onChange;
};

class NotificationFlagsTest : public testing::GameServicesFixture {
 protected:
  // The service starts at the first call and not in SetUp, so a test can store values before it
  // exists. The pointer is kept for the rest of the test and is stale once Services::Clear has
  // run.
  NotificationFlagService& Flags() {
    if (service_ == nullptr) service_ = &StartService<NotificationFlagService>();
    return *service_;
  }

  // Stores a value the way an earlier run would have left it: written and saved.
  static void Store(const std::function<void()>& write) {
    write();
    PlayerPrefs::Save();
  }

 private:
  NotificationFlagService* service_ = nullptr;
};

struct StoredCase {
  std::string name;
  std::function<void()> store;
  bool expectedSet;
};

class NotificationFlagsStoredTable : public NotificationFlagsTest,
                                     public ::testing::WithParamInterface<StoredCase> {};

TEST_P(NotificationFlagsStoredTable, OnlyAStoredOneCountsAsSet) {
  Store(GetParam().store);
  EXPECT_EQ(Flags().CheckFlag(FLAG), GetParam().expectedSet);
}

// Two shows that the check is for exactly 1, not for any non-zero number. The float and the text
// hold a one under the same key, but not as an integer, so they do not count.
INSTANTIATE_TEST_SUITE_P(
    Values, NotificationFlagsStoredTable,
    ::testing::Values(StoredCase{"Absent", [] {}, false},
                      StoredCase{"One", [] { PlayerPrefs::SetInt(FLAG, 1); }, true},
                      StoredCase{"Zero", [] { PlayerPrefs::SetInt(FLAG, 0); }, false},
                      StoredCase{"Two", [] { PlayerPrefs::SetInt(FLAG, 2); }, false},
                      StoredCase{"FloatOne", [] { PlayerPrefs::SetFloat(FLAG, 1); }, false},
                      StoredCase{"TextOne", [] { PlayerPrefs::SetString(FLAG, "1"); }, false}),
    [](const auto& info) { return info.param.name; });

struct ChangeCase {
  std::string name;
  std::function<void()> store;
  bool set;  // SetFlag, else ClearFlag
  std::vector<std::string> expectedTrace;
  bool expectedHasKey;
  // -1 stands for an absent key: it is the default the test passes to GetInt.
  int expectedStored;
};

class NotificationFlagsChangeTable : public NotificationFlagsTest,
                                     public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(NotificationFlagsChangeTable, NotifiesAndSavesOnlyOnAChange) {
  // Saved up front, so the later reload can only lose what the service itself failed to save.
  Store(GetParam().store);
  RecordingConsumer consumer;
  Flags().RegisterConsumer(consumer);

  if (GetParam().set) {
    Flags().SetFlag(FLAG);
  } else {
    Flags().ClearFlag(FLAG);
  }

  EXPECT_EQ(consumer.trace, GetParam().expectedTrace);
  // Reading the file back drops whatever was not saved.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::HasKey(FLAG), GetParam().expectedHasKey);
  EXPECT_EQ(PlayerPrefs::GetInt(FLAG, -1), GetParam().expectedStored);
}

// Written in the form RecordingConsumer uses, so whole traces can be compared, count and order
// included.
const std::string SET = std::string(FLAG) + "=1";
const std::string CLEARED = std::string(FLAG) + "=0";

// A stored 2 is the telling case. It counts as not set, so SetFlag sees a change, writes 1 and
// notifies, while ClearFlag sees nothing to clear, stays silent and leaves the 2 in place.
INSTANTIATE_TEST_SUITE_P(
    Changes, NotificationFlagsChangeTable,
    ::testing::Values(
        ChangeCase{"SetAnAbsentFlag", [] {}, true, {SET}, true, 1},
        ChangeCase{"SetASetFlag", [] { PlayerPrefs::SetInt(FLAG, 1); }, true, {}, true, 1},
        ChangeCase{"SetOverwritesATwo", [] { PlayerPrefs::SetInt(FLAG, 2); }, true, {SET}, true, 1},
        ChangeCase{
            "ClearASetFlagDeletesIt", [] { PlayerPrefs::SetInt(FLAG, 1); }, false, {CLEARED}, false, -1},
        ChangeCase{"ClearAnAbsentFlag", [] {}, false, {}, false, -1},
        ChangeCase{"ClearLeavesATwo", [] { PlayerPrefs::SetInt(FLAG, 2); }, false, {}, true, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(NotificationFlagsTest, FlagsSurviveARestartOfTheGame) {
  // One flag is set and cleared, one stays set and a third is never touched, so the restart is
  // checked for all three histories.
  Flags().SetFlag(NotificationFlagService::LANDMARK_UPGRADE_AVAILABLE_NOTIFICATION);
  Flags().ClearFlag(NotificationFlagService::LANDMARK_UPGRADE_AVAILABLE_NOTIFICATION);
  Flags().SetFlag(NotificationFlagService::DAILY_MISSION_REFRESHED_NOTIFICATION);

  // The game is killed, not quit (quitting would save the store itself), and starts again on the same
  // data folder.
  platform::EngineOptions options = engine().options();
  // The options were copied above because the old engine is gone when Create needs them. From here
  // on use restarted, since Flags would return the service cached before the clear.
  Services::Clear();
  platform::Engine::Shutdown();
  platform::Engine::Create(options);
  NotificationFlagService& restarted = Services::Register<NotificationFlagService>();
  auto started = Services::Start(restarted);
  // Starting may take several frames. The limit of 10 makes a start that never completes fail the
  // assertion below instead of hanging the run.
  for (int frame = 0; frame < 10 && !started.IsCompleted(); ++frame)
    platform::Engine::current()->RunFrames(1);
  ASSERT_TRUE(started.IsCompleted());

  EXPECT_TRUE(restarted.CheckFlag(NotificationFlagService::DAILY_MISSION_REFRESHED_NOTIFICATION));
  EXPECT_FALSE(restarted.CheckFlag(NotificationFlagService::LANDMARK_UPGRADE_AVAILABLE_NOTIFICATION));
  EXPECT_FALSE(restarted.CheckFlag(NotificationFlagService::PIGGY_BANK_NOTIFICATION));
}

TEST_F(NotificationFlagsTest, AConsumerRegisteredTwiceIsToldOnce) {
  RecordingConsumer consumer;
  Flags().RegisterConsumer(consumer);
  Flags().RegisterConsumer(consumer);
  Flags().SetFlag(FLAG);
  EXPECT_EQ(consumer.trace, std::vector<std::string>{SET});
}

TEST_F(NotificationFlagsTest, ADeregisteredConsumerIsNoLongerTold) {
  RecordingConsumer stays;
  RecordingConsumer leaves;
  Flags().RegisterConsumer(stays);
  Flags().RegisterConsumer(leaves);
  Flags().DeregisterListener(leaves);
  // Deregistering a consumer that is no longer registered must do nothing, and must not remove the
  // other one.
  Flags().DeregisterListener(leaves);
  Flags().SetFlag(FLAG);
  EXPECT_EQ(stays.trace, std::vector<std::string>{SET});
  EXPECT_TRUE(leaves.trace.empty());
}

TEST_F(NotificationFlagsTest, AConsumerDeregisteredByAnotherDuringANotificationIsNotTold) {
  RecordingConsumer first;
  RecordingConsumer second;
  // This works only because first is registered ahead of second: first is told, removes second,
  // and the round already under way must then pass second over.
  first.onChange = [&] { Flags().DeregisterListener(second); };
  Flags().RegisterConsumer(first);
  Flags().RegisterConsumer(second);
  Flags().SetFlag(FLAG);
  EXPECT_EQ(first.trace, std::vector<std::string>{SET});
  EXPECT_TRUE(second.trace.empty());
}

TEST_F(NotificationFlagsTest, ForceUpdateTellsTheCurrentValueEveryTime) {
  RecordingConsumer consumer;
  Flags().RegisterConsumer(consumer);
  Flags().ForceUpdateConsumers(FLAG);
  // Written past the service, so no consumer hears of it. The next forced update must read the
  // store afresh to report 1, and the one after repeats it although nothing changed.
  Store([] { PlayerPrefs::SetInt(FLAG, 1); });
  Flags().ForceUpdateConsumers(FLAG);
  Flags().ForceUpdateConsumers(FLAG);
  EXPECT_EQ(consumer.trace, (std::vector<std::string>{CLEARED, SET, SET}));
}

}  // namespace
}  // namespace hollin
