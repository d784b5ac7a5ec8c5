// Missions on the real content in the booted game beyond a single item phase: orchard_02 asks for
// items and then waits 900 s, market_02 waits for a market day; the reward contexts are granted in
// their order, and the end of content is told once per time the main missions run out.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "economy/currency/currency_service.h"
#include "economy/rewards/reward_service.h"
#include "frame/signals/signal_bus_service.h"
#include "frame/time/time_provider_static.h"
#include "messaging/local_notifications/notification_action.h"
#include "missions/completion/mission_completion_commands.h"
#include "missions/configs/mission_config.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/mission_phase_completed_signal.h"
#include "missions/mission_updated_signal.h"
#include "missions/model/i_mission.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "missions/service/mission_service.h"
#include "missions/service/mission_timer_notification_action.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"
#include "save/game_data/game_data_service.h"
#include "save/player_info/player_info_service.h"
#include "tests/app/board_fixture.h"
#include "tests/app/graph_progress.h"
#include "tests/app/tracked_events.h"
#include "tests/missions/missions_test_support.h"
#include "ui/hud/game_ui_scene_controller.h"
#include "ui/popups/popups_scene_controller.h"

namespace hollin {
namespace {

using Ids = std::vector<std::string>;

// The local notification service's part: one config for the mission timer, and what was sent.
struct LocalNotificationsDouble final : ILocalNotificationsHook {
  const LocalNotificationActionConfig* GetConfig(const std::type_info& type) const override {
    return type == typeid(MissionTimerNotificationAction) ? &config : nullptr;
  }
  void SendNotification(const LocalNotificationActionConfig&, const platform::DateTimeOffset& at,
                        bool ignoreSafeHours) override {
    sent.emplace_back(at, ignoreSafeHours);
  }
  LocalNotificationActionConfig config;
  std::vector<std::pair<platform::DateTimeOffset, bool>> sent;
};

// Rewards of the kinds the daily missions and the town grant, with their applicators.
template <RewardContext Kind>
struct ForeignReward final : IReward {
  explicit ForeignReward(std::string kind) : id(std::move(kind)) {}
  double Amount() const override { return 1; }
  void SetAmount(double) override {}
  platform::SpriteReference Sprite() const override { return {}; }
  std::string Label() const override { return id; }
  std::string Id() const override { return id; }
  std::string id;
};

template <class Reward>
struct RecordingApplicator final : IRewardApplicator {
  RecordingApplicator(std::vector<std::string>& log, RewardContext context)
      : granted(log), context(context) {}
  void Apply(IReward& reward) override { granted.push_back(reward.Id()); }
  std::type_index RewardType() const override { return typeid(Reward); }
  RewardContext Context() const override { return context; }
  std::vector<std::string>& granted;
  RewardContext context;
};

class MissionPhasesTest : public testing::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Hook<ITrackingHook>::Set(&tracked);
  }
  void TearDown() override {
    Hook<ILocalNotificationsHook>::ResetIf(&notifications);
    Hook<ITrackingHook>::ResetIf(&tracked);
    BoardFixture::TearDown();
  }

  MissionInfoSceneController& Screen() const { return *MissionInfoSceneController::Get(); }
  static std::shared_ptr<IMission> Mission(const std::string& id) {
    return MissionService::Get().GetActiveMissionById(id);
  }
  static std::shared_ptr<IMission> ActiveAfterTheOthers(const Ids& done, const std::string& id) {
    return testing::ActiveAfterTheOthers(done, id);
  }
  bool Complete(const std::shared_ptr<IMission>& mission) {
    mission->UpdateMissionProgress();
    Screen().SetMission(mission);
    Screen().CompleteMissionPhase();
    return RunUntil([this] { return !Screen().GetCommandQueue().IsRunning(); });
  }
  int Count(const std::string& templateId) const {
    int count = 0;
    for (const InventorySlotPtr& slot : Main().GetInventory().Slots())
      if (!slot->IsEmpty() && slot->Item()->TemplateId() == templateId) ++count;
    return count;
  }
  static int Balance(const char* id) { return CurrencyService::Get().GetBalance(id); }
  static int64_t Now() { return TimeProviderStatic::Get().GetTime().ToUnixTimeSeconds(); }

  // What the bus tells about one mission, and how often the document is written.
  void Listen() {
    Bus().Subscribe(this, &MissionPhasesTest::OnPhaseCompleted, InvokeTime::Immediate);
    Bus().Subscribe(this, &MissionPhasesTest::OnUpdated, InvokeTime::Immediate);
    GameDataService::Get().RegisterBeforeSerialize("test writes", [this](GameData&) { ++writes; });
  }
  void Forget() {
    Bus().Unsubscribe(this, &MissionPhasesTest::OnPhaseCompleted, InvokeTime::Immediate);
    Bus().Unsubscribe(this, &MissionPhasesTest::OnUpdated, InvokeTime::Immediate);
    GameDataService::Get().UnregisterBeforeSerialize("test writes");
  }
  void OnPhaseCompleted(const MissionPhaseCompletedSignal& signal) {
    phases.emplace_back(signal.CompletedPhase, signal.NextPhase);
  }
  void OnUpdated(const MissionUpdatedSignal& signal) {
    if (signal.Mission && signal.Mission->Id() == watched) ++updates;
  }
  void ClearHeard() {
    phases.clear();
    updates = 0;
    writes = 0;
  }
  static SignalBus& Bus() { return SignalBusService::Get().SignalBus(); }

  const PopupsSceneController* Popups() const { return PopupsSceneController::Get(); }
  std::string PopupTitle() const {
    const PopupsSceneController* popups = Popups();
    return popups != nullptr && popups->PopupConfig() != nullptr ? popups->PopupConfig()->titleText : "";
  }

  testing::TrackedEvents tracked{{"endofcontent"}};
  LocalNotificationsDouble notifications;
  std::string watched;
  std::vector<std::pair<MissionPhase, MissionPhase>> phases;
  int updates = 0;
  int writes = 0;
};

const Ids BEFORE_ORCHARD_02 = {"intro_01", "intro_02", "intro_03", "orchard_01"};

TEST_F(MissionPhasesTest, AnItemPhaseThenATimePhaseThatWaitsAcrossARestartAndIsWrittenOncePerPress) {
  BootToBoard();
  std::shared_ptr<IMission> orchard = ActiveAfterTheOthers(BEFORE_ORCHARD_02, "orchard_02");
  ASSERT_NE(orchard, nullptr);
  Put(0, "wood_3");
  Put(1, "wood_2");
  Put(2, "wood_2");
  const int coins = Balance("SoftCurrency");
  const int xp = Balance("Xp");
  const int logs = Count("wood_3");
  const int branches = Count("wood_2");
  watched = "orchard_02";
  Listen();

  // The first press: no rewards, the items go, the wait starts now.
  ASSERT_TRUE(Complete(orchard));
  EXPECT_EQ(Balance("SoftCurrency"), coins);
  EXPECT_EQ(Balance("Xp"), xp);
  EXPECT_EQ(Count("wood_3"), logs - 1);
  EXPECT_EQ(Count("wood_2"), branches - 2);
  EXPECT_EQ(orchard->GetMissionPhase(), MissionPhase::Time);
  const MissionProgressData* entry = MissionService::Get().Record().FindProgress("orchard_02");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->missionPhase, MissionPhase::Time);
  EXPECT_NEAR(static_cast<double>(entry->timeObjectiveStartedTimeInSeconds), static_cast<double>(Now()), 1.0);
  EXPECT_EQ(
      phases,
      (std::vector<std::pair<MissionPhase, MissionPhase>>{{MissionPhase::Resources, MissionPhase::Time}}));
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(orchard->GetMissionPhaseState(), MissionPhaseState::InProgress);
  const auto* waiting = &MissionService::Get().GetMissionTimeProgressManager()->MissionsInTimeProgress();
  ASSERT_EQ(waiting->size(), 1u);
  EXPECT_EQ(waiting->front().mission->Id(), "orchard_02");

  // Leaving the game now: the notification names the wait unless it is shorter than the minimum.
  Hook<ILocalNotificationsHook>::Set(&notifications);
  const int64_t left = orchard->GetActiveObjectives<TimeMissionObjective>().front()->GetTimeLeftToCompletion(
      MissionService::Get().Record().FindProgress("orchard_02"));
  EXPECT_GT(left, 890);
  notifications.config.minimumInactiveTimeSeconds = 1000;
  MissionTimerNotificationAction().Execute();
  EXPECT_TRUE(notifications.sent.empty());
  notifications.config.minimumInactiveTimeSeconds = 600;
  MissionTimerNotificationAction().Execute();
  ASSERT_EQ(notifications.sent.size(), 1u);
  const platform::DateTime device = clock().UtcNow();
  EXPECT_EQ(notifications.sent.front().first.ToUnixTimeSeconds(), device.ToUnixTimeSeconds() + left);
  EXPECT_FALSE(notifications.sent.front().second) << "night hours move to the safe hours";

  // The wait goes on across a restart: the saved start puts the mission back under the timer.
  const int64_t started = entry->timeObjectiveStartedTimeInSeconds;
  Forget();
  Restart();
  Hook<ITrackingHook>::Set(&tracked);
  orchard = Mission("orchard_02");
  ASSERT_NE(orchard, nullptr);
  EXPECT_EQ(orchard->GetMissionPhase(), MissionPhase::Time);
  waiting = &MissionService::Get().GetMissionTimeProgressManager()->MissionsInTimeProgress();
  ASSERT_EQ(waiting->size(), 1u);
  EXPECT_EQ(waiting->front().deadline.ToUnixTimeSeconds(), started + 900);
  Listen();

  // The wait runs out on the game's clock: the one timer makes the mission completable.
  ClearHeard();
  platform::Time::maximumDeltaTime = 1;
  const int64_t remaining = started + 900 - Now();
  Step(static_cast<int>(remaining) - 2, 1.0);
  EXPECT_EQ(orchard->GetMissionPhaseState(), MissionPhaseState::InProgress);
  EXPECT_EQ(updates, 0);
  Step(4, 1.0);
  EXPECT_EQ(orchard->GetMissionPhaseState(), MissionPhaseState::Completable);
  EXPECT_GE(updates, 1);
  EXPECT_TRUE(waiting->empty());

  // The last press grants, completes and moves on.
  ClearHeard();
  ASSERT_TRUE(Complete(orchard));
  EXPECT_EQ(Balance("SoftCurrency"), coins + 30);
  EXPECT_EQ(Balance("Xp"), xp + 15);
  EXPECT_EQ(orchard->GetMissionPhase(), MissionPhase::Completed);
  const Ids& completed = MissionService::Get().Record().completedMissionIds;
  EXPECT_NE(std::find(completed.begin(), completed.end(), "orchard_02"), completed.end());
  EXPECT_EQ(
      phases,
      (std::vector<std::pair<MissionPhase, MissionPhase>>{{MissionPhase::Time, MissionPhase::Completed}}));
  EXPECT_EQ(updates, 2) << "the manager's completion and the flow's own update";
  EXPECT_EQ(writes, 1);
  EXPECT_NE(Mission("orchard_03"), nullptr);
  Forget();
}

TEST_F(MissionPhasesTest, RewardsAreGrantedItemsFirstThenCurrenciesDailyPointsAndTheTown) {
  BootToBoard();
  std::vector<std::string> granted;
  RewardService& rewards = RewardService::Get();
  rewards.Register(std::make_shared<RecordingApplicator<ItemReward>>(granted, RewardContext::MergeItem));
  rewards.Register(std::make_shared<RecordingApplicator<CurrencyReward>>(granted, RewardContext::Currency));
  using DailyPoints = ForeignReward<RewardContext::DailyMission>;
  using TownReward = ForeignReward<RewardContext::CityProgression>;
  rewards.Register(std::make_shared<RecordingApplicator<DailyPoints>>(granted, RewardContext::DailyMission));
  rewards.Register(
      std::make_shared<RecordingApplicator<TownReward>>(granted, RewardContext::CityProgression));

  std::shared_ptr<IMission> intro = Mission("intro_01");
  ASSERT_NE(intro, nullptr);
  Put(0, "wood_2");
  // The list in the opposite order of the grants; restored for the next test of this process.
  auto& config = const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(intro->MissionConfig()));
  const std::vector<std::shared_ptr<IReward>> original = config.rewards;
  struct Restore {
    MissionConfig& config;
    std::vector<std::shared_ptr<IReward>> rewards;
    ~Restore() { config.rewards = rewards; }
  } restore{config, original};
  testing::ItemConfigs items;
  auto item = std::make_shared<ItemReward>();
  item->amount = 1;
  item->itemConfig = items.Get("wood_1");
  auto coins = std::make_shared<CurrencyReward>();
  coins->currencyId = "SoftCurrency";
  coins->amount = 5;
  config.rewards = {std::make_shared<TownReward>("town"), std::make_shared<DailyPoints>("daily"), coins,
                    item};

  ASSERT_TRUE(Complete(intro));
  EXPECT_EQ(granted, (Ids{item->Id(), "SoftCurrency", "daily", "town"}));
}

// The two stories are main missions too: the content runs out only once they have played.
const Ids BEFORE_MARKET_02 = {"story_welcome", "intro_01",    "intro_02",    "intro_03",
                              "orchard_01",    "orchard_02",  "orchard_03",  "story_orchard",
                              "workshop_01",   "workshop_02", "workshop_03", "market_01"};

TEST_F(MissionPhasesTest, TheEndOfContentIsToldOnceEachTimeTheMainMissionsRunOut) {
  BootToBoard();
  ReachLevel(5);
  std::shared_ptr<IMission> market = ActiveAfterTheOthers(BEFORE_MARKET_02, "market_02");
  ASSERT_NE(market, nullptr);
  // While a main mission is left, the panel's check shows nothing.
  GameUiSceneController::Get()->SetMissionsUnfold(true);
  Step(10);
  EXPECT_EQ(PopupTitle(), "");

  // A new year's Thursday: the market opens on Friday, less than a day ahead.
  market->UpdateMissionProgress();
  EXPECT_FALSE(market->IsCompletable());
  const auto* wait = market->GetActiveObjectives<WaitingMissionObjective>().front();
  const int64_t left =
      wait->GetTimeLeftToCompletion(MissionService::Get().Record().FindProgress("market_02"));
  EXPECT_GT(left, 0);
  EXPECT_LE(left, 24 * 3600);

  // The market opens on Fridays and Saturdays, whatever the local offset at midnight UTC.
  clock().Advance(platform::TimeSpan::FromDays(9));
  Step(2);
  ASSERT_TRUE(Complete(market));
  ASSERT_TRUE(RunUntil([this] { return PopupTitle() == "More to come!"; }));
  const GenericPopupConfig& popup = *Popups()->PopupConfig();
  EXPECT_EQ(popup.contentText, "You've finished every mission for now. New ones are on their way.");
  EXPECT_TRUE(popup.useCloseButton);
  ASSERT_EQ(popup.buttonConfigs.size(), 1u);
  const std::string& label = popup.buttonConfigs.front().text;
  EXPECT_NE(label, "Join the community") << "the gem's icon comes first while the reward is open";
  EXPECT_TRUE(label.ends_with(" Join the community")) << label;
  EXPECT_EQ(tracked.events, Ids{"endofcontent missionid=market_02"});
  const_cast<PopupsSceneController*>(Popups())->ClosePopup();
  ASSERT_TRUE(RunUntil([this] { return PopupTitle().empty(); }));

  // Another completion with no main mission left (a side mission) tells nothing again.
  CheckForEndOfContentCommand(market).Execute();
  Step(10);
  EXPECT_EQ(PopupTitle(), "");
  EXPECT_EQ(tracked.events.size(), 1u);

  // An update brings a main mission back; once it runs out too, the popup comes again, its label
  // without the icon now that the community reward was taken.
  Ids& completed = MissionService::Get().Record().completedMissionIds;
  completed.erase(std::find(completed.begin(), completed.end(), "market_02"));
  Restart();
  // The reload took every hook back.
  Hook<ITrackingHook>::Set(&tracked);
  market = Mission("market_02");
  ASSERT_NE(market, nullptr);
  GameUiSceneController::Get()->SetMissionsUnfold(true);
  Step(10);
  EXPECT_EQ(PopupTitle(), "");
  PlayerInfoService::Get().SetData(CheckForEndOfContentCommand::COMMUNITY_REWARD_FLAG, true);
  ASSERT_TRUE(Complete(market));
  ASSERT_TRUE(RunUntil([this] { return PopupTitle() == "More to come!"; }));
  EXPECT_EQ(Popups()->PopupConfig()->buttonConfigs.front().text, "Join the community");
  EXPECT_EQ(tracked.events.size(), 2u);
  const_cast<PopupsSceneController*>(Popups())->ClosePopup();
  ASSERT_TRUE(RunUntil([this] { return PopupTitle().empty(); }));

  // The panel's own check names no mission: the popup, but no analytics event.
  platform::PlayerPrefs::SetInt(CheckForEndOfContentCommand::SEEN_PREF, 0);
  GameUiSceneController::Get()->SetMissionsUnfold(false);
  GameUiSceneController::Get()->SetMissionsUnfold(true);
  ASSERT_TRUE(RunUntil([this] { return PopupTitle() == "More to come!"; }));
  EXPECT_EQ(tracked.events.size(), 2u);
}

}  // namespace
}  // namespace hollin
