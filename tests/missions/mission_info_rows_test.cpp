// The rows and rewards of the mission info screen, on the real content's configs with missions made
// in code: which rows each phase and objective kind gives, what a row shows, the progress bar's
// numbers, how a daily mission splits its rewards, the token cap, the link names, the info actions
// and the flight of a reward to its counter.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "city/missions/city_mission_properties.h"
#include "conditions/days_of_week_matcher.h"
#include "economy/currency/currency_service.h"
#include "frame/configs/interface_config.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/i_time_provider.h"
#include "frame/time/time_provider_static.h"
#include "frame/time/time_service.h"
#include "frame/utils/random_extensions.h"
#include "liveops/i_live_ops_activities_hook.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "merge_board/item_info/i_item_info_hook.h"
#include "merge_engine/configs/custom_item_property.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "missions/configs/mission_config.h"
#include "missions/i_hud_missions_hook.h"
#include "missions/info/countdown_text.h"
#include "missions/info/level_reward_item.h"
#include "missions/info/mission_info_objectives_view.h"
#include "missions/info/mission_info_rewards_view.h"
#include "missions/info/mission_item.h"
#include "missions/info/progress_bar.h"
#include "missions/model/mission.h"
#include "missions/model/mission_game_data.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object.h"
#include "platform/engine/poly_registry.h"
#include "platform/engine/prefab.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "save/game_data/game_data_service.h"
#include "tests/missions/missions_test_support.h"
#include "tests/missions/real_content_fixture.h"
#include "ui/effects/set_texture_coordinate_value.h"
#include "ui/links/game_object_linker.h"
#include "ui/links/game_object_service.h"

namespace hollin {
namespace {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::GameObject;
using platform::TimeSpan;

// The parts joined by blanks, empty ones left out.
std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    // Skipping empty parts before the blank is added keeps blanks single: "wood_2_sprite", "0/1",
    // "" and "i" give "wood_2_sprite 0/1 i".
    if (part.empty()) continue;
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

// Lets the game's time follow the fixture's fake clock, so a countdown moves only when a test
// moves that clock. It holds the clock by reference and must not be used after the clock is gone.
class DeviceTimeProvider final : public ITimeProvider {
 public:
  explicit DeviceTimeProvider(const platform::FakeClock& clock) : clock_(clock) {}
  DateTimeOffset GetTime() const override {
    return DateTimeOffset(DateTime::SpecifyKind(clock_.UtcNow(), platform::DateTimeKind::Utc));
  }
  bool IsTimeReliable() const override { return true; }

 private:
  const platform::FakeClock& clock_;
};

// Kinds other folders register; the screen knows them by name.
class CityPointMissionObjective final : public IMissionObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return false; }
  // The fractions are deliberate input for the whole-number row: 40.7 has to show as 40, which
  // rounding would turn into 41.
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override { return {40.7, 120.2}; }
  PLATFORM_RECORD(CityPointMissionObjective)
};
// A kind the screen has no case for. Its own progress is 0 of 1, which differs from the mission's
// 0 of 2 when a mission holds two of them, so a test can tell which of the two a row shows.
class SomeOtherObjective final : public IMissionObjective {
 public:
  MissionPhase RelevantMissionPhase() const override { return MissionPhase::Resources; }
  bool IsFulfilled(const IMissionsDataProvider&, void*) const override { return false; }
  MissionProgress GetProgress(const IMissionsDataProvider&, void*) const override { return {0, 1}; }
};
// A reward with a settable id and amount. VehicleReward derives from it and changes only the type,
// so what differs between the two on screen comes from the kind of reward and not from its data.
class PointsReward : public IReward {
 public:
  double Amount() const override { return amount; }
  void SetAmount(double value) override { amount = value; }
  platform::SpriteReference Sprite() const override { return {"points"}; }
  std::string Label() const override { return id; }
  std::string Id() const override { return id; }
  double amount = 1;
  std::string id = "DailyMissionActivityPoints";
  PLATFORM_RECORD(PointsReward, amount)
};
class VehicleReward final : public PointsReward {
  PLATFORM_RECORD(VehicleReward, amount)
};
class DailyMissionRewardBoxCustomProperty final : public ICustomItemProperty {
  PLATFORM_RECORD(DailyMissionRewardBoxCustomProperty)
};

// A mission whose config isn't a MissionConfig, for the path where a row can't read the icon from
// the config. Its phase, state and progress are fixed and the setters do nothing, so a row made
// from it shows 2/4 whatever else happens.
class BareMission final : public IMission {
 public:
  explicit BareMission(std::shared_ptr<IMissionObjective> objective) {
    config.id = "bare";
    // Exactly one objective goes in; GetActiveObjectives reads index 0 without a check and hands
    // out a raw pointer that is valid as long as the mission keeps its config.
    config.objectives = {std::move(objective)};
  }
  MissionPhase GetMissionPhase() const override { return MissionPhase::Resources; }
  void SetMissionPhase(MissionPhase) override {}
  MissionPhaseState GetMissionPhaseState() const override { return MissionPhaseState::InProgress; }
  void SetMissionPhaseState(MissionPhaseState) override {}
  const IMissionConfig& MissionConfig() const override { return config; }
  const std::string& Id() const override { return config.id; }
  bool ShowMissionWidget() const override { return true; }
  bool MainProgressionMission() const override { return true; }
  bool IsBookmarkedMission() const override { return false; }
  MissionProgress Progress() const override { return {2, 4}; }
  bool IsCompletable() const override { return false; }
  void UpdateMissionProgress() override {}
  std::vector<IMissionObjective*> GetActiveObjectives() const override {
    return {config.objectives[0].get()};
  }
  MissionPhase GetNextMissionPhase() const override { return MissionPhase::Completed; }
  testing::ForeignConfig config;
};

// Decides by the id alone: a mission made under an id such as daily_1 is a daily one, and graph or
// area is not.
class DailyMissions final : public IHudMissionsHook {
 public:
  bool IsDailyMission(const IMission& mission) const override { return mission.Id().starts_with("daily"); }
};
class ItemInfo final : public IItemInfoHook {
 public:
  void ShowItemInfo(const std::string& templateId) override { shown.push_back(templateId); }
  std::vector<std::string> shown;
};
class Activities final : public ILiveOpsActivitiesHook {
 public:
  void ShowMissionBasedMilestoneActivityPopup() override { ++popups; }
  int popups = 0;
};

// Builds the objectives list and the rewards area by hand, with their templates, containers and
// colours, and fills them from missions made in code. The hooks point at members that only record
// calls, so a test can see which screen a button would have opened.
class MissionInfoRows : public testing::RealContentFixture {
 protected:
  void SetUp() override {
    RealContentFixture::SetUp();
    // The registries are shared by the whole process while SetUp runs for each test. The static's
    // initialiser runs once, so each kind is registered a single time.
    static const bool registered = [] {
      platform::PolyRegistry<IMissionObjective>::Get().Register<CityPointMissionObjective>(
          "CityPointMissionObjective");
      platform::PolyRegistry<IReward>::Get().Register<PointsReward>("DailyMissionActivityPointsReward");
      platform::PolyRegistry<IReward>::Get().Register<VehicleReward>("VehicleReward");
      platform::PolyRegistry<ICustomItemProperty>::Get().Register<DailyMissionRewardBoxCustomProperty>(
          "DailyMissionRewardBoxCustomProperty");
      return true;
    }();
    (void)registered;
    StartService<SignalBusService>();
    StartService<TimeService>();
    StartService<GameDataService>();
    StartService<CurrencyService>();
    StartService<GameObjectService>();
    TimeProviderStatic::Set(std::make_shared<DeviceTimeProvider>(clock()));
    clock().SetUtcNow(DateTime(2026, 1, 4, 20, 0, 0, platform::DateTimeKind::Utc));  // a Sunday
    // Raises the cap on the time one frame may cover, so that a single Step of a second or more
    // reaches the animations in full.
    platform::Time::maximumDeltaTime = 1e9f;
    Hook<IHudMissionsHook>::Set(&daily);
    Hook<IItemInfoHook>::Set(&itemInfo);
    Hook<ILiveOpsActivitiesHook>::Set(&activities);
    // The jump to the test's date passes before anything runs.
    Step();

    GameObject& root = platform::ui::CreateUiObject("Screen");
    GameObject& templates = GameObject::Create("Templates", &root.transform());
    // The parent is inactive, so the templates below it are never active in the scene themselves;
    // only copies placed under another parent can show.
    templates.SetActive(false);
    GameObject& objectives = platform::ui::CreateUiObject("Objectives", &root.transform());
    view = &objectives.AddComponent<MissionInfoObjectivesView>();
    view->missionObjectiveTemplate =
        platform::Object::Instantiate(platform::Prefab::Get(MissionItem::PREFAB), &templates.transform())
            ->GetComponent<MissionItem>();
    view->missionObjectivesDividerTemplate = platform::Object::Instantiate(
        platform::Prefab::Get(MissionInfoObjectivesView::DIVIDER_PREFAB), &templates.transform());
    view->missionObjectivesContainer =
        &platform::ui::CreateUiObject("Rows", &objectives.transform()).transform();
    view->missionsDataProvider = &provider;
    // Looks the saved record up by id at each call, so the view gets the record of whichever
    // mission it is showing.
    view->missionData = [this](const IMission& mission) -> void* {
      return record.FindProgress(mission.Id());
    };

    GameObject& rewardsObject = platform::ui::CreateUiObject("Rewards", &root.transform());
    rewards = &rewardsObject.AddComponent<MissionInfoRewardsView>();
    rewards->rewardTemplate =
        platform::Object::Instantiate(platform::Prefab::Get(LevelRewardItem::PREFAB), &templates.transform())
            ->GetComponent<LevelRewardItem>();
    rewards->rewardItemsContainer =
        &platform::ui::CreateUiObject("Main", &rewardsObject.transform()).transform();
    GameObject& bonus = platform::ui::CreateUiObject("BonusRoot", &rewardsObject.transform());
    // The root is what gets hidden when there is no bonus; the container inside it only holds the
    // items.
    rewards->bonusRewardItemsRoot = &bonus;
    rewards->bonusRewardItemsContainer =
        &platform::ui::CreateUiObject("Bonus", &bonus.transform()).transform();
    rewards->rewardsBackgroundImage = &rewardsObject.AddComponent<platform::ui::Image>();
    // Three clearly different colours, so a test can tell which of the three cases was chosen.
    rewards->defaultRewardsBackgroundColor = {1, 0, 0, 1};
    rewards->dailyMissionRewardsBackgroundColor = {0, 1, 0, 1};
    rewards->areaUnlockRewardsBackgroundColor = {0, 0, 1, 1};
    rewards->areaUnlockRewardSprite.name = "area";
  }
  void TearDown() override {
    // The hooks point at members of this fixture, so they are taken down before those members are
    // destroyed.
    Hook<IHudMissionsHook>::ResetIf(&daily);
    Hook<IItemInfoHook>::ResetIf(&itemInfo);
    Hook<ILiveOpsActivitiesHook>::ResetIf(&activities);
    // The missions are dropped before the configs they were built on.
    missions.clear();
    configs.clear();
    RealContentFixture::TearDown();
  }

  // A graph mission of the objectives, in `phase`, whose saved record exists.
  std::shared_ptr<Mission> Make(const std::string& id,
                                std::vector<std::shared_ptr<IMissionObjective>> objectives,
                                MissionPhase phase, std::vector<std::shared_ptr<IReward>> given = {}) {
    // The config sits behind a unique_ptr, so the reference given to the mission stays valid when
    // more configs are added.
    auto& config = *configs.emplace_back(std::make_unique<MissionConfig>());
    config.id = id;
    config.missionObjectives = std::move(objectives);
    config.rewards = std::move(given);
    // The saved record is added before the mission is made and before the view looks it up by id.
    record.missionProgressDataList.emplace_back(id);
    auto mission = std::make_shared<Mission>(config, provider, record);
    mission->SetMissionPhase(phase);
    // Also kept by the fixture, so a mission lives until TearDown even when the test drops its own
    // pointer.
    missions.push_back(mission);
    return mission;
  }
  MissionConfig& ConfigOf(const Mission& mission) {
    // Valid only for missions from Make(): their config is a MissionConfig that was created
    // non-const, so the const can be cast away. A BareMission has a config of another type and
    // must not be passed, which the parameter type rules out.
    return const_cast<MissionConfig&>(static_cast<const MissionConfig&>(mission.MissionConfig()));
  }

  std::shared_ptr<ItemMissionObjective> Items(std::vector<std::pair<std::string, int>> wanted) {
    auto objective = std::make_shared<ItemMissionObjective>();
    for (const auto& [id, amount] : wanted) {
      // An empty id stands for an item whose config is missing. The null goes in together with its
      // amount, so the two lists keep the same length.
      objective->objectives.push_back(id.empty() ? nullptr : items.Get(id));
      objective->amounts.push_back(amount);
    }
    return objective;
  }
  static std::shared_ptr<TimeMissionObjective> Time(int64_t seconds) {
    auto objective = std::make_shared<TimeMissionObjective>();
    objective->durationInSeconds = seconds;
    return objective;
  }
  // Opens on Monday 00:00 UTC: four hours ahead.
  static std::shared_ptr<WaitingMissionObjective> Waiting() {
    auto days = std::make_shared<DaysOfWeekMatcher>();
    days->daysOfWeekSerialized = 2;
    days->utcTime = true;
    auto objective = std::make_shared<WaitingMissionObjective>();
    objective->groupMatcher.matchers = {days};
    return objective;
  }
  std::shared_ptr<CurrencyReward> Coins(const std::string& id, int amount) {
    auto reward = std::make_shared<CurrencyReward>();
    reward->currencyId = id;
    reward->amount = amount;
    return reward;
  }
  std::shared_ptr<ItemReward> Item(const std::string& id, int amount, bool box = false) {
    auto reward = std::make_shared<ItemReward>();
    MergeItemConfig* config = items.Get(id);
    // Asking twice for the same id can give the same config, and this check keeps the property
    // from being added a second time.
    if (box && !config->HasCustomProperty<RewardCustomProperty>())
      config->AddCustomProperty<RewardCustomProperty>();
    reward->itemConfig = config;
    reward->amount = amount;
    return reward;
  }

  // Each child of the list in order: "—" for a divider, else the row's icon, its visible text, "⏱"
  // while its countdown shows, "✓" when done and "i" with an info button.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    platform::Transform& list = *view->missionObjectivesContainer;
    for (int i = 0; i < list.childCount(); ++i) {
      GameObject& child = list.GetChild(i)->gameObject();
      // A child without a MissionItem is taken for a divider, the other thing the view puts into
      // this list.
      const MissionItem* row = child.GetComponent<MissionItem>();
      if (row == nullptr) {
        shown.push_back("—");
        continue;
      }
      // The active countdown decides which label is read; the progress label counts only when the
      // countdown is off and the label itself is enabled.
      const bool counting = row->missionCountDownLabel->gameObject().activeSelf();
      shown.push_back(Join({row->missionIcon->sprite(),
                            counting ? row->missionCountDownLabel->label->text() + " ⏱"
                            : row->missionProgressLabel->enabled() ? row->missionProgressLabel->text()
                                                                   : "",
                            row->completedImage->gameObject().activeSelf() ? "✓" : "",
                            row->itemInfoButton->gameObject().activeSelf() ? "i" : ""}));
    }
    return shown;
  }

  DeviceTimeProvider* time = nullptr;
  testing::FakeMissionsProvider provider;
  testing::ItemConfigs items;
  MissionGameData record;
  std::vector<std::unique_ptr<MissionConfig>> configs;
  std::vector<std::shared_ptr<IMission>> missions;
  DailyMissions daily;
  ItemInfo itemInfo;
  Activities activities;
  MissionInfoObjectivesView* view = nullptr;
  MissionInfoRewardsView* rewards = nullptr;
};

TEST_F(MissionInfoRows, EachPhaseAndObjectiveKindGivesItsRows) {
  using Objectives = std::vector<std::shared_ptr<IMissionObjective>>;
  // One property object serves the whole table; only the case with houseUpgrade set gets it added
  // to its config.
  const auto house = std::make_shared<MergeEventHouseUpgradeMissionProperty>();
  auto gems = std::make_shared<CurrencyMissionObjective>();
  gems->objectives = {"HardCurrency"};
  gems->amounts = {70};
  auto level = std::make_shared<LevelMissionObjective>();
  level->levelToReach = 4;
  struct Case {
    const char* name;
    Objectives objectives;
    MissionPhase phase;
    bool houseUpgrade;
    bool shown;
    std::vector<std::string> rows;
  };
  // The rows are written the way Shown() prints them. The item without a config gives no row, and
  // its amount of 4 appears nowhere. 900 seconds read 15m. The clock stands at Sunday 20:00 and
  // the waiting goal opens on Monday at 00:00, hence 4h. The divider separates the current phase's
  // rows from the later phase's.
  const std::vector<Case> cases = {
      {"a running time phase lists nothing",
       {Items({{"wood_2", 1}}), Time(900)},
       MissionPhase::Time,
       false,
       false,
       {}},
      {"items, then the later time phase's duration as fixed text",
       {Items({{"wood_2", 1}, {"", 4}, {"wood_3", 2}}), Time(900)},
       MissionPhase::Resources,
       false,
       true,
       {"wood_2_sprite 0/1 i", "wood_3_sprite 0/2 i", "—", "mission 15m"}},
      {"a later waiting phase counts down",
       {Items({{"wood_2", 1}}), Waiting()},
       MissionPhase::Resources,
       false,
       true,
       {"wood_2_sprite 0/1 i", "—", "mission 4h ⏱"}},
      {"a normal mission's currency shows on the buttons",
       {Items({{"wood_2", 1}}), gems},
       MissionPhase::Resources,
       false,
       true,
       {"wood_2_sprite 0/1 i"}},
      {"a house upgrade lists its currencies",
       {gems},
       MissionPhase::Resources,
       true,
       true,
       {"icon_gem 20/70 i"}},
      {"city points in whole numbers",
       {std::make_shared<CityPointMissionObjective>()},
       MissionPhase::Resources,
       false,
       true,
       {"mission 40/120"}},
      {"a level goal shows no count and no info", {level}, MissionPhase::Resources, false, true, {"mission"}},
      {"any other kind shows the mission's progress",
       {std::make_shared<SomeOtherObjective>(), std::make_shared<SomeOtherObjective>()},
       MissionPhase::Resources,
       false,
       true,
       {"mission 0/2 i", "mission 0/2 i"}},
      {"an empty objective hides the list",
       {std::make_shared<EmptyMissionObjective>()},
       MissionPhase::None,
       false,
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Mission> mission = Make(c.name, c.objectives, c.phase);
    MissionConfig& config = ConfigOf(*mission);
    // Gives the config an icon of its own, which the time, waiting, points, level and other rows
    // show. Item and currency rows show their own picture instead. It has to be set before Setup
    // reads it.
    config.sprite.name = "mission";
    if (c.houseUpgrade) config.AddCustomProperty(house);
    // Works out the mission's progress before the rows are made, as the rows of other kinds print
    // that figure.
    mission->UpdateMissionProgress();
    view->Setup(mission);
    // The same view is set up for case after case, so a list hidden by one case has to be shown
    // again by the next that has rows.
    EXPECT_EQ(view->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(Shown(), c.rows);
  }
  EXPECT_TRUE(loggedErrors().empty()) << ::testing::PrintToString(loggedErrors());

  // Without a sprite of its own a time row shows the shared one; a clear takes every row away.
  std::shared_ptr<Mission> plain =
      Make("plain", {Items({{"wood_2", 1}}), Time(3600)}, MissionPhase::Resources);
  view->Setup(plain);
  // 3600 seconds read 1h with no minutes after it. The config's sprite was left empty here, so the
  // icon is the shared one.
  EXPECT_EQ(Shown().back(), "icon_time 1h");
  view->Clear();
  // The rows are counted only after a frame has passed, since destroyed objects leave their parent
  // at the end of it.
  Step();
  EXPECT_EQ(view->missionObjectivesContainer->childCount(), 0);
  EXPECT_EQ(view->ActiveMission(), nullptr);
}

TEST_F(MissionInfoRows, ARowShowsItsCountOrItsCountdownAndRunsItsInfoAction) {
  MissionItem& row =
      *platform::Object::Instantiate(*view->missionObjectiveTemplate, view->missionObjectivesContainer.get());
  row.gameObject().SetActive(true);
  // Sums up the row in one string: the countdown or the count, then the tick, then the finished
  // background. A leftover from an earlier Initialize thus shows up in the next comparison.
  const auto shown = [&] {
    std::string text = row.missionCountDownLabel->gameObject().activeSelf()
                           ? row.missionCountDownLabel->label->text() + " ⏱"
                           : row.missionProgressLabel->text();
    if (row.completedImage->gameObject().activeSelf()) text += " ✓";
    if (row.itemBackground->color() == row.completedColor) text += " done colour";
    return text;
  };

  // The required amount comes before the held one, while the label prints held/required: 3 and 5
  // give 5/3.
  row.Initialize({"wood"}, {}, 3, 5);
  EXPECT_EQ(shown(), "5/3 ✓ done colour") << "more than asked still counts as held";
  // No action was passed, so there is no info button.
  EXPECT_FALSE(row.itemInfoButton->gameObject().activeSelf());
  row.Initialize({"wood"}, {}, 3, 2);
  // The same row is reused, so the tick and the finished colour of the call before have to go.
  EXPECT_EQ(shown(), "2/3");

  CountdownLabelConfig settings;
  // 90 seconds ahead reads 1m 30s. After 31 seconds 59 are left, and since zero values are removed
  // the text is 59s without a leading 0m.
  settings.EndDate = clock().UtcNow().AddSeconds(90);
  settings.RemoveZeroValues = true;
  settings.CompletedLocaKey = "generic_completed";
  row.Initialize({"clock"}, {}, 1, 0, settings, true);
  EXPECT_EQ(shown(), "1m 30s ⏱");
  clock().AdvanceSeconds(31);
  // Moving the clock alone doesn't redraw the label; a frame has to run.
  Step();
  EXPECT_EQ(shown(), "59s ⏱") << "the countdown runs on its own";
  // Same end date, but the last argument is false: the countdown label is switched off and the
  // remaining time is written into the progress label once.
  row.Initialize({"clock"}, {}, 1, 0, settings, false);
  EXPECT_EQ(shown(), "59s") << "not started: the time as fixed text";

  int pressed = 0;
  row.Initialize(
      {"wood"}, [&] { ++pressed; }, 1, 0);
  EXPECT_TRUE(row.itemInfoButton->gameObject().activeSelf());
  row.OnInfoButton();
  EXPECT_EQ(pressed, 1);

  // The mission-wide form: a config of another kind keeps the template's icon and says why.
  row.missionIcon->set_sprite("template");
  BareMission waiting(Waiting());
  row.Initialize(waiting);
  EXPECT_TRUE(row.missionCountDownLabel->gameObject().activeSelf());
  EXPECT_FALSE(row.itemInfoButton->gameObject().activeSelf()) << "a waiting goal has no info";
  EXPECT_EQ(row.missionIcon->sprite(), "template");
  // Compares the complete list, so exactly one error may have been logged up to this point.
  EXPECT_EQ(loggedErrors(),
            std::vector<std::string>{"Config of mission bare is expected to be of MissionConfig type"});
  BareMission other(std::make_shared<SomeOtherObjective>());
  row.Initialize(other);
  // The figures are the mission's own 2 of 4, not the objective's 0 of 1.
  EXPECT_EQ(shown(), "2/4");
  EXPECT_TRUE(row.itemInfoButton->gameObject().activeSelf());
  // The button can show without an action behind it, so a visible button doesn't prove that
  // pressing it does something.
  EXPECT_FALSE(row.HasInfoAction());
}

TEST_F(MissionInfoRows, AnItemRowOpensTheItemInfoAndACurrencyRowExplainsItself) {
  auto gems = std::make_shared<CurrencyMissionObjective>();
  gems->objectives = {"HardCurrency"};
  gems->amounts = {7};
  std::shared_ptr<Mission> mission = Make("house", {Items({{"wood_2", 1}}), gems}, MissionPhase::Resources);
  // Without this property the currency objective would get no row, and Rows()[1] below wouldn't
  // exist.
  ConfigOf(*mission).AddCustomProperty(std::make_shared<MergeEventHouseUpgradeMissionProperty>());
  view->Setup(mission);
  // Stops the test when a row is missing, because both are indexed next.
  ASSERT_EQ(view->Rows().size(), 2u);
  view->Rows()[0]->OnInfoButton();
  EXPECT_EQ(itemInfo.shown, std::vector<std::string>{"wood_2"});
  // Only the presence of the action is checked; it isn't run here.
  EXPECT_TRUE(view->Rows()[1]->HasInfoAction());
  // Nothing to explain: no popup.
  MissionInfoObjectivesView::ShowDescriptionPopup("");
  EXPECT_TRUE(loggedErrors().empty()) << ::testing::PrintToString(loggedErrors());
}

TEST_F(MissionInfoRows, TheProgressBarPrintsItsNumbersInFixedPoint) {
  GameObject& object = platform::ui::CreateUiObject("Bar");
  ProgressBar& bar = object.AddComponent<ProgressBar>();
  bar.fillImage =
      &platform::ui::CreateUiObject("Fill", &object.transform()).AddComponent<platform::ui::Image>();
  bar.label = &platform::ui::CreateUiObject("Label", &object.transform()).AddComponent<platform::ui::Text>();
  struct Case {
    const char* name;
    float value, max;
    int digits;
    std::optional<float> setTo;
    const char* label;
    float fill;
  };
  // 2.5 of 5 fills half. The -2 is kept in the label while the fill stops at 0. 2.5 without
  // decimals has to read 3, where rounding half to even would give 2. Setting 9 on a bar of 4 is
  // held at 4, so the label reads 4.00/4.00 and the bar is full.
  const Case cases[] = {
      {"half way", 2.5f, 5, 1, std::nullopt, "2.5/5.0 pts", 0.5f},
      {"a negative value prints as given and fills nothing", -2, 5, 1, std::nullopt, "-2.0/5.0 pts", 0},
      {"no decimals round half away from zero", 2.5f, 10, 0, std::nullopt, "3/10 pts", 0.25f},
      {"above the maximum stops at it", 1, 4, 2, 9.0f, "4.00/4.00 pts", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same bar is set up again for each case, so value, maximum, suffix and digits all have to
    // be replaced.
    bar.Setup(c.value, c.max, " pts", c.digits);
    // Changes the value alone; the maximum, suffix and digits from Setup stay in force.
    if (c.setTo) bar.SetValue(*c.setTo);
    EXPECT_EQ(bar.label->text(), c.label);
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount(), c.fill);
  }
  bar.Show(false);
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(MissionInfoRows, ADailyMissionKeepsBoxAndTokensInTheMainRowAndTheRestAsBonus) {
  auto points = std::make_shared<PointsReward>();
  points->amount = 3;
  std::shared_ptr<Mission> mission =
      Make("daily_1", {Items({{"wood_2", 1}})}, MissionPhase::Resources,
           {Item("chest_box", 1, true), Coins("TokenCurrency", 10), Coins("SoftCurrency", 25),
            Item("wood_5", 1), points, Coins("SoftCurrency", 0)});
  // Six rewards go in and five items come out, because the reward of 0 coins is left out. The box
  // and the tokens go to the main row, the coins, the item and the points to the bonus row.
  rewards->Setup(mission);
  // Describes each item of a container as its picture, amount, info button and bonus colour. The
  // currencies have no picture name in this set-up, so they appear as the amount alone.
  const auto row = [](const platform::Transform& container) {
    std::vector<std::string> shown;
    for (int i = 0; i < container.childCount(); ++i) {
      const auto* item = container.GetChild(i)->GetComponent<LevelRewardItem>();
      shown.push_back(Join({item->Sprite().name, item->rewardAmount->text(),
                            item->infoButtonContainer->activeSelf() ? "i" : "",
                            item->rewardImageBackground->color() == item->bonusColor ? "bonus" : ""}));
    }
    return shown;
  };
  EXPECT_EQ(row(*rewards->rewardItemsContainer), (std::vector<std::string>{"chest_box_sprite i", "+10"}));
  // The single wood_5 shows +1 here, although in a main row one piece of an item shows no amount.
  EXPECT_EQ(row(*rewards->bonusRewardItemsContainer),
            (std::vector<std::string>{"+25 bonus", "wood_5_sprite +1 bonus", "points +3 i bonus"}));
  EXPECT_TRUE(rewards->bonusRewardItemsRoot->activeSelf());
  EXPECT_EQ(rewards->rewardsBackgroundImage->color(), rewards->dailyMissionRewardsBackgroundColor);

  // The box opens the item info; the points hide the screen and open the live activity, when one runs.
  rewards->Items()[0]->OnInfoButton();
  EXPECT_EQ(itemInfo.shown, std::vector<std::string>{"chest_box"});
  // Items() runs on through both rows: box 0, tokens 1, coins 2, wood_5 3, points 4. The skipped
  // reward takes no place in it.
  rewards->Items()[4]->OnInfoButton();
  EXPECT_EQ(activities.popups, 1);

  // A graph mission has no bonus row; a single item shows no amount.
  std::shared_ptr<Mission> graph = Make("graph", {Items({{"wood_2", 1}})}, MissionPhase::Resources,
                                        {Item("wood_5", 1), Coins("SoftCurrency", 1)});
  // Sets up the same view again, so the bonus row, its items and the daily background all have to
  // give way.
  rewards->Setup(graph);
  // Only the item hides an amount of 1; the currency still prints it.
  EXPECT_EQ(row(*rewards->rewardItemsContainer), (std::vector<std::string>{"wood_5_sprite", "+1"}));
  EXPECT_FALSE(rewards->bonusRewardItemsRoot->activeSelf());
  EXPECT_EQ(rewards->rewardsBackgroundImage->color(), rewards->defaultRewardsBackgroundColor);
  // The old bonus items are counted after a frame, when their destruction has taken effect.
  Step();
  EXPECT_EQ(rewards->bonusRewardItemsContainer->childCount(), 0) << "the bonus items of before are gone";

  // An area to unlock: one picture, no amount, no info.
  std::shared_ptr<Mission> area = Make("area", {Items({{"wood_2", 1}})}, MissionPhase::Resources);
  ConfigOf(*area).AddCustomProperty(std::make_shared<AreaUnlockMissionProperties>());
  rewards->Setup(area);
  // Exactly one entry, although the mission was made without any rewards: it comes from the
  // property alone.
  ASSERT_EQ(rewards->Items().size(), 1u);
  EXPECT_EQ(row(*rewards->rewardItemsContainer), std::vector<std::string>{"area"});
  EXPECT_EQ(rewards->rewardsBackgroundImage->color(), rewards->areaUnlockRewardsBackgroundColor);
  // No rewards at all: no row.
  rewards->Setup(Make("none", {Items({{"wood_2", 1}})}, MissionPhase::Resources));
  EXPECT_FALSE(rewards->gameObject().activeSelf());
}

TEST_F(MissionInfoRows, ATokenRewardAboveTheRoomUnderTheCapShowsWhatFitsInTheWarningColour) {
  // Leaves room for 4 more tokens below the largest int, which is the cap here.
  CurrencyService::Get().Add("TokenCurrency", INT_MAX - 4, "test");
  rewards->Setup(Make("tokens", {Items({{"wood_2", 1}})}, MissionPhase::Resources,
                      {Coins("TokenCurrency", 10), Coins("TokenCurrency", 3)}));
  ASSERT_EQ(rewards->Items().size(), 2u);
  const LevelRewardItem& tooMany = *rewards->Items()[0];
  // Of the 10 tokens only 4 fit, so the amount is cut to what the player would really get.
  EXPECT_EQ(tooMany.rewardAmount->text(), "+4");
  EXPECT_EQ(tooMany.rewardAmount->color(), tooMany.warningColor);
  EXPECT_EQ(tooMany.rewardImageBackground->color(), tooMany.warningColor);
  // Each reward is measured against the room on its own: 3 is below 4, and the 4 already shown for
  // the first reward aren't taken off.
  const LevelRewardItem& fits = *rewards->Items()[1];
  EXPECT_EQ(fits.rewardAmount->text(), "+3");
  EXPECT_EQ(fits.rewardAmount->color(), fits.rewardAmountColor);
}

TEST_F(MissionInfoRows, RewardsFadeInByTheirIndexAndLinkUnderTheirNamesUntilDestroyed) {
  auto vehicle = std::make_shared<VehicleReward>();
  vehicle->id = "bus";
  // Set on the template before the items are made, since each item is a copy and takes its delays
  // from there.
  rewards->rewardTemplate->initialDelay = 1;
  rewards->rewardTemplate->delayBetweenCollection = 1;
  const std::vector<std::shared_ptr<IReward>> given = {Coins("SoftCurrency", 5), Coins("Xp", 0),
                                                       Item("wood_5", 2), vehicle};
  std::shared_ptr<ItemReward> box = Item("daily_box", 1, true);
  // The property is added after the reward was made. The reward only points at this config, so it
  // sees the change.
  items.Get("daily_box")->AddCustomProperty<DailyMissionRewardBoxCustomProperty>();
  rewards->SetupWithRewards({box}, false);
  EXPECT_TRUE(GameObjectService::Get().GetGameObjectLink("MissionReward-ItemReward-(BoxItemReward)").IsSome())
      << "a generated box is linked by its kind, not its id";
  rewards->SetupWithRewards(given, true);
  // The reward of 0 Xp gets no item, so three of the four remain.
  ASSERT_EQ(rewards->Items().size(), 3u);
  EXPECT_TRUE(rewards->Items()[2]->HasInfoAction()) << "a vehicle explains itself";
  // Index 0 waits 1 s; the skipped reward keeps index 1, so the item waits 3 s and the vehicle 4 s.
  const auto alphas = [&] {
    std::vector<float> shown;
    for (const auto& item : rewards->Items()) shown.push_back(item->canvasGroup->alpha);
    return shown;
  };
  // All items start invisible when the second argument asks for the animation.
  EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
  // At 1.6 s the first item's wait of 1 s and its fade are over, while the other two still wait.
  Step(1, 1.6);
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0, 0}));
  // 3.6 s in total: past the item's 3 s, before the vehicle's 4 s. Had the skipped reward given up
  // its index, the vehicle would be showing already.
  Step(1, 2.0);
  EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0}));
  // 4.6 s in total, so the last item is in as well.
  Step(1, 1.0);
  EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));

  GameObjectService& links = GameObjectService::Get();
  // The names are made of the reward's kind and the currency or item id. For the vehicle the kind
  // appears twice, and its own id bus is found only through the lookup by kind and id below.
  for (const char* name : {"MissionReward-CurrencyReward-SoftCurrency", "MissionReward-ItemReward-wood_5",
                           "MissionReward-VehicleReward-VehicleReward"})
    EXPECT_TRUE(links.GetGameObjectLink(name).IsSome()) << name;
  EXPECT_TRUE(links.GetRewardItemGameObjectLinks("VehicleReward", "bus").IsSome());
  rewards->Clear();
  // The items are destroyed during this frame, and their links go with them.
  Step();
  EXPECT_FALSE(links.GetGameObjectLink("MissionReward-ItemReward-wood_5").IsSome())
      << "unregistered when gone";
}

TEST_F(MissionInfoRows, TheCollectStepGrowsAndFadesACopyAndACannotLevelUpItemIsGreyedOut) {
  // The row needs a parent of its own, because the animated copy is placed beside the row and not
  // inside it.
  GameObject& popup = platform::ui::CreateUiObject("Popup");
  GameObject& row = platform::ui::CreateUiObject("Rewards", &popup.transform());
  LevelRewardItem& item = *platform::Object::Instantiate(*rewards->rewardTemplate, &row.transform());
  item.gameObject().SetActive(true);
  item.Setup({"coin"}, 5, {}, false);
  item.SetState(false);
  // False greys the picture out to the item's own value; true brings the full saturation back, so
  // the state can be switched in both directions.
  EXPECT_FLOAT_EQ(item.saturationHelper->amount, item.cannotLevelUpSaturation);
  item.SetState(true);
  EXPECT_FLOAT_EQ(item.saturationHelper->amount, 1);

  item.CollectAnimation();
  ASSERT_EQ(popup.transform().childCount(), 2) << "the copy sits beside the row, outside its layout";
  // This pointer turns false once the object is destroyed, which the last check relies on; a plain
  // pointer would be left dangling. The copy is child 1, after the row.
  platform::Ptr<GameObject> copy(&popup.transform().GetChild(1)->gameObject());
  // The original's amount is hidden at once, so the number isn't seen twice while the copy grows.
  EXPECT_EQ(item.rewardAmount->color().a, 0);
  // Half way through, the copy must already be larger than it began.
  Step(1, item.collectAnimationDuration / 2);
  EXPECT_GT(copy->transform().localScale().x, 1);
  // Now one and a half durations have passed, so the animation is over; the extra frame lets the
  // copy's destruction take effect.
  Step(1, item.collectAnimationDuration);
  Step();
  EXPECT_FALSE(copy) << "the copy is gone once faded";
}

TEST_F(MissionInfoRows, AFlightBendsToARandomSideAndGoesStraightBetweenEqualPoints) {
  GameObject& canvas = platform::ui::CreateUiObject("Flights");
  LevelRewardItem& item = *platform::Object::Instantiate(*rewards->rewardTemplate, &canvas.transform());
  item.gameObject().SetActive(true);
  item.Setup({"coin"}, 5, {}, false);
  GameObject& target = platform::ui::CreateUiObject("Target", &canvas.transform());
  GameObject& container = platform::ui::CreateUiObject("Doobers", &canvas.transform());
  // The flight starts at the reward's picture, not at the item's own position, so distances are
  // measured from there.
  const platform::Vector3 start = item.rewardImage->transform().position();
  // The target lies straight along x, so anything a flight gains in y is its bend.
  target.transform().set_position(start + platform::Vector3(1000, 0, 0));

  // Half way along x, how far off the straight line each flight is.
  LevelRewardItem::DooberRandom() = platform::Rng(5);
  std::vector<float> bends;
  int landed = 0;
  // Several flights are needed to see both sides, as each one picks its side at random.
  for (int flight = 0; flight < 6; ++flight) {
    item.DooberAnimation(&target.transform(), &container.transform(), 1, [&] { ++landed; });
    ASSERT_EQ(container.transform().childCount(), 1);
    platform::Ptr<GameObject> doober(&container.transform().GetChild(0)->gameObject());
    EXPECT_EQ(doober->name(), "DooberImage");
    // The item itself is invisible while its picture flies.
    EXPECT_EQ(item.canvasGroup->alpha, 0);
    float bend = 0;
    // 70 frames of 1/60 s cover a little more than the flight of 1 s. The loop also ends when the
    // doober is gone, so a destroyed object is never read.
    for (int i = 0; i < 70 && doober; ++i) {
      // Samples only near the middle, within 40 of x = 500. The last frame in that stretch stays
      // as the bend.
      if (std::abs(doober->transform().position().x - (start.x + 500)) < 40)
        bend = doober->transform().position().y - start.y;
      Step(1, 1.0 / 60);
    }
    bends.push_back(bend);
    // Two more frames let the landing finish, so the next flight starts with an empty container.
    Step(2);
    EXPECT_EQ(container.transform().childCount(), 0);
  }
  EXPECT_EQ(landed, 6);
  int above = 0;
  for (float bend : bends) {
    // Strength 0.15 of 1000 with a random share of 0.3: between 105 and 150 to one side or the other.
    EXPECT_GT(std::abs(bend), 90) << bend;
    // The limits are a little wider than 105 to 150 because the sampled frame isn't exactly the
    // middle of the path.
    EXPECT_LT(std::abs(bend), 160) << bend;
    if (bend > 0) ++above;
  }
  // With the check after it this proves that both sides occur: a fixed side would give 0 or 6.
  EXPECT_GT(above, 0);
  EXPECT_LT(above, 6);

  // Start and end on one point: straight, no NaN.
  target.transform().set_position(start);
  item.DooberAnimation(&target.transform(), &container.transform(), 1, [&] { ++landed; });
  platform::Ptr<GameObject> still(&container.transform().GetChild(0)->gameObject());
  Step(10);
  // Ten frames in, the doober must still be on its way; the test stops here otherwise, since its
  // position is read next.
  ASSERT_TRUE(still);
  EXPECT_FALSE(std::isnan(still->transform().position().x) || std::isnan(still->transform().position().y));
  Step(60);
  // Even a flight of no length runs its time and calls back once, which makes seven.
  EXPECT_EQ(landed, 7);

  // No target: nothing flies and nothing calls back; a doober destroyed on the way never lands.
  item.DooberAnimation(nullptr, &container.transform(), 1, [&] { ++landed; });
  EXPECT_EQ(container.transform().childCount(), 0);
  target.transform().set_position(start + platform::Vector3(300, 0, 0));
  item.DooberAnimation(&target.transform(), &container.transform(), 1, [&] { ++landed; });
  // Takes the doober away before it arrives; its callback must not run afterwards.
  platform::Object::Destroy(&container.transform().GetChild(0)->gameObject());
  Step(90);
  // Still seven after ample time, so neither the flight without a target nor the destroyed one was
  // counted.
  EXPECT_EQ(landed, 7);
}

}  // namespace
}  // namespace hollin
