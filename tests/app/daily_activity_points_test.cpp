// Daily missions while a points activity runs, in the whole game on the real content: the festival
// modifier turns the daily mission into the activity's mission (points instead of the fixed bonus,
// the activity's card badge, texts and speaker), taking it off turns the mission back, an open mission
// info screen follows, and completing grants the points to the activity in the currency pass.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/reward_service.h"
#include "frame/configs/config_service.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/missions_view.h"
#include "missions/citizens/citizen_config.h"
#include "missions/configs/mission_config.h"
#include "missions/daily/activity_points/daily_mission_activity_points_bonus_reward_modifier.h"
#include "missions/daily/activity_points/daily_mission_activity_points_reward.h"
#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/daily_mission_manager.h"
#include "missions/info/mission_info_character_dialog_view.h"
#include "missions/info/mission_info_scene_controller.h"
#include "missions/properties/character_speech_bubble.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "missions/service/mission_service.h"
#include "platform/canvas/text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/app/board_fixture.h"
#include "tests/missions/daily/live_activities_double.h"
#include "ui/hud/game_ui_scene_controller.h"

namespace hollin {
namespace {

using testing::PointsRulesDouble;

// Runs daily missions in the booted game with the festival modifier put on and taken off, and
// checks the rebuilt mission, its HUD card, the open info screen and the payout. The modifier
// changes the shared generator config, and the notification that follows makes the mission manager
// rebuild its missions from it. A rebuilt mission is a new object with the same id, so the tests
// fetch it again after each switch. The configs outlive a single test's changes, so overrides and
// bonuses are put back at teardown.
class DailyActivityPointsTest : public testing::BoardFixture {
 protected:
  void TearDown() override {
    // A test that failed before its boot has no config service, and then there is nothing to
    // restore. The restore comes before the base teardown, while the configs are still loaded.
    if (ConfigService::TryGet() != nullptr) {
      Generator().ResetOverrides();
      for (auto& [definition, bonus] : savedBonuses) definition->bonusReward = bonus;
    }
    BoardFixture::TearDown();
  }

  static DailyMissionManager& Daily() {
    DailyMissionManager* manager = MissionService::Get().GetDailyMissionManager();
    // The function returns a reference, so a missing manager ends the test with a clear exception
    // and not a null dereference.
    if (manager == nullptr) throw std::logic_error("no daily mission manager");
    return *manager;
  }
  static DailyMissionGeneratorConfig& Generator() {
    return ConfigService::Get().Load<DailyMissionGeneratorConfig>();
  }
  static const DailyMissionActivityPointsBonusRewardModifier& Festival() {
    return ConfigService::Get().Load<DailyMissionActivityPointsBonusRewardModifier>(
        "DailyMissionFestivalPoints");
  }
  // What the gameplay modifiers service does when the activity starts and when it ends.
  static void ApplyFestival() {
    // Starts from the plain config, so applying the festival twice does not stack its overrides.
    Generator().ResetOverrides();
    static_cast<const IGameplayModifier&>(Festival()).ModifyConfig(Generator());
    // Has to follow the config change: missions are rebuilt on this notification and would
    // otherwise be built from the old values.
    Festival().NotifySystemsAboutConfigChanges();
  }
  static void RemoveFestival() {
    Generator().ResetOverrides();
    Festival().NotifySystemsAboutConfigChanges();
  }
  // Every definition gets a fixed coin bonus, so that it shows whether the points replace it.
  void GiveDefinitionsACoinBonus() {
    for (DailyMissionDefinitionConfig* definition : Generator().GetAllMissionConfigDefinitions()) {
      // Keeps the original bonus before it is overwritten, because the definition is changed in
      // place.
      savedBonuses.emplace_back(definition, definition->bonusReward);
      auto coins = std::make_shared<CurrencyReward>();
      coins->currencyId = "SoftCurrency";
      // Three coins serve as the mark that CoinBonuses looks for, so changing this amount means
      // changing it there too.
      coins->amount = 3;
      definition->bonusReward = coins;
    }
  }
  static std::shared_ptr<DailyMission> OnlyDailyMission() {
    const auto& missions = Daily().Missions();
    // Null for no mission and also for more than one, so a test that asserts on it checks the
    // count at the same time.
    return missions.size() == 1 ? missions.front() : nullptr;
  }
  static const std::vector<std::shared_ptr<IReward>>& Rewards(const DailyMission& mission) {
    // A reference cast throws std::bad_cast if the config is of another type, so a wrong type
    // cannot pass for an empty reward list.
    return dynamic_cast<const MissionConfig&>(mission.MissionConfig()).Rewards();
  }
  static const MissionConfig& Config(const DailyMission& mission) {
    return dynamic_cast<const MissionConfig&>(mission.MissionConfig());
  }
  static int PointsRewards(const DailyMission& mission) {
    int count = 0;
    for (const auto& reward : Rewards(mission))
      if (dynamic_cast<const DailyMissionActivityPointsReward*>(reward.get()) != nullptr) ++count;
    return count;
  }
  static int CoinBonuses(const DailyMission& mission) {
    int count = 0;
    for (const auto& reward : Rewards(mission)) {
      const auto* coins = dynamic_cast<const CurrencyReward*>(reward.get());
      // Compares currency and amount, so a coin reward of another size is not taken for the fixed
      // bonus.
      if (coins != nullptr && coins->currencyId == "SoftCurrency" && coins->amount == 3) ++count;
    }
    return count;
  }
  // What the HUD's card of the mission wears over itself: the badge's name, empty for none.
  static std::string CardBadge(const std::string& id) {
    MissionsView& panel = *GameUiSceneController::Get()->View()->missionsView;
    auto found = panel.Cards().find(id);
    // The bracketed texts keep a card that is not built yet apart from a card without a badge,
    // which gives an empty string. A wait for "" therefore also waits for the card itself.
    if (found == panel.Cards().end() || found->second == nullptr) return "<no card>";
    const MissionCardControllerCommons* commons = found->second->CommonCardComponentsController();
    if (commons == nullptr || !commons->decoOverlayContainer) return "<no overlay>";
    const platform::Transform& overlay = *commons->decoOverlayContainer;
    return overlay.childCount() > 0 ? overlay.GetChild(0)->gameObject().name() : "";
  }
  MissionInfoSceneController& Screen() const { return *MissionInfoSceneController::Get(); }

  std::vector<std::pair<DailyMissionDefinitionConfig*, std::shared_ptr<IReward>>> savedBonuses;
};

TEST_F(DailyActivityPointsTest, TheFestivalTurnsTheDailyMissionIntoItsOwnAndTakingItOffTurnsItBack) {
  BootToBoard();
  ReachLevel(3);
  Main().GetMergeEngine().SeedRandom(7);
  GiveDefinitionsACoinBonus();
  // Drops missions generated before the coin bonus was set, so that the refresh makes one from the
  // changed definitions.
  Daily().ClearGeneratedMissionInstances();
  MissionService::Get().Refresh();
  std::shared_ptr<DailyMission> plain = OnlyDailyMission();
  ASSERT_NE(plain, nullptr);
  const std::string id = plain->Id();
  // Proves that the bonus is there before the festival. Without this, its absence later would say
  // nothing.
  ASSERT_EQ(CoinBonuses(*plain), 1);
  GameUiSceneController::Get()->View()->missionsView->Open();
  ASSERT_TRUE(RunUntil([&] { return CardBadge(id) == ""; })) << CardBadge(id);

  ApplyFestival();
  std::shared_ptr<DailyMission> festival = OnlyDailyMission();
  ASSERT_NE(festival, nullptr);
  // Another object with the same id: the mission is built anew but stays the same mission to the
  // player.
  EXPECT_NE(festival, plain) << "rebuilt from its record";
  EXPECT_EQ(festival->Id(), id);
  ASSERT_EQ(PointsRewards(*festival), 1);
  const auto* points = dynamic_cast<const DailyMissionActivityPointsReward*>(Rewards(*festival).back().get());
  ASSERT_NE(points, nullptr) << "the points come last";
  // The card catches up over some frames, so the badge is waited for and not checked at once.
  EXPECT_TRUE(RunUntil([&] { return CardBadge(id) == "DailyMissionActivityCardDeco"; })) << CardBadge(id);
  EXPECT_GE(points->Amount(), 5);
  // Points come in steps of five, so 5, 10 or 15 would pass while 0 or 7 would not.
  EXPECT_EQ(static_cast<int>(points->Amount()) % 5, 0);
  EXPECT_EQ(points->Sprite().name, "icon_activity_points");
  EXPECT_EQ(CoinBonuses(*festival), 0) << "the fixed bonus is not paid meanwhile";
  const MissionConfig& config = Config(*festival);
  ASSERT_NE(config.GetCustomProperty<MissionDecoProperties>(), nullptr);
  EXPECT_EQ(config.GetCustomProperty<MissionDecoProperties>()->DecoTemplate().name,
            "DailyMissionActivityCardDeco");
  EXPECT_TRUE(config.GetCustomProperty<MissionDecoProperties>()->Overlay());
  ASSERT_NE(config.GetCustomProperty<MissionMainLocaOverrideProperty>(), nullptr);
  // The config holds text keys here. The words made from them are checked on the mission screen in
  // the next test.
  EXPECT_EQ(config.GetCustomProperty<MissionMainLocaOverrideProperty>()->Title(), "festival_daily_title");
  EXPECT_EQ(config.GetCustomProperty<MissionMainLocaOverrideProperty>()->Description(),
            "festival_daily_desc");
  const auto* speech = config.GetCustomProperty<CharacterSpeechBubble>();
  ASSERT_NE(speech, nullptr);
  ASSERT_NE(speech->CharacterConfig(), nullptr);
  EXPECT_EQ(speech->CharacterConfig()->Id(), "citizen_festival_host");
  EXPECT_EQ(speech->DescLoca(), "festival_daily_speech");
  EXPECT_EQ(speech->DescCompletableLoca(), "festival_daily_speech_done");

  RemoveFestival();
  std::shared_ptr<DailyMission> back = OnlyDailyMission();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Id(), id);
  EXPECT_EQ(PointsRewards(*back), 0);
  EXPECT_EQ(CoinBonuses(*back), 1) << "the fixed bonus again";
  EXPECT_TRUE(RunUntil([&] { return CardBadge(id) == ""; })) << CardBadge(id);
  EXPECT_EQ(Config(*back).GetCustomProperty<MissionMainLocaOverrideProperty>(), nullptr);
  // A plain daily mission has a decoration property as well, so it is the template's name that
  // tells the two apart, not the presence of the property.
  EXPECT_NE(Config(*back).GetCustomProperty<MissionDecoProperties>()->DecoTemplate().name,
            "DailyMissionActivityCardDeco");
  ASSERT_NE(Config(*back).GetCustomProperty<CharacterSpeechBubble>(), nullptr);
  // The speech bubble does not vanish with the festival but goes back to the daily manager's own
  // text.
  EXPECT_EQ(Config(*back).GetCustomProperty<CharacterSpeechBubble>()->DescLoca(),
            DailyMissionManager::BUBBLE_CONTINUE_KEY);
  EXPECT_TRUE(loggedErrors().empty()) << loggedErrors().front();
}

TEST_F(DailyActivityPointsTest, AnOpenMissionScreenShowsTheRebuiltMissionOrClosesWhenItIsGone) {
  BootToBoard();
  ReachLevel(3);
  Main().GetMergeEngine().SeedRandom(7);
  MissionService::Get().Refresh();
  ASSERT_NE(OnlyDailyMission(), nullptr);
  GameUiSceneController::Get()->OpenMissionInfo(OnlyDailyMission());
  ASSERT_TRUE(RunUntil([this] { return Screen().IsOpen(); }));
  const std::string id = OnlyDailyMission()->Id();

  ApplyFestival();
  Step(1);
  EXPECT_TRUE(Screen().IsOpen());
  // Compares pointers: the screen must hold the rebuilt object, not the one it was opened with,
  // even though both have the same id.
  ASSERT_EQ(Screen().ActiveMission(), OnlyDailyMission());
  EXPECT_EQ(Screen().ActiveMission()->Id(), id);
  MissionInfoSceneView& view = *Screen().View();
  // The labels show finished text, so this covers the redraw of the open screen together with the
  // lookup of the festival's keys.
  EXPECT_EQ(view.titleLabel->text(), "Festival order");
  EXPECT_EQ(view.characterDialogView->citizenName->text(), "Festival host Pim");
  EXPECT_EQ(view.characterDialogView->speechLabel->text(), "Every order brings the festival closer!");

  // The mission is done elsewhere meanwhile: the rebuild makes another one, and the screen closes.
  Daily().CompleteMission(OnlyDailyMission());
  RemoveFestival();
  ASSERT_NE(OnlyDailyMission(), nullptr);
  // A different id is the condition for the close: the screen follows its mission by id after a
  // rebuild and finds no match here.
  ASSERT_NE(OnlyDailyMission()->Id(), id);
  EXPECT_TRUE(RunUntil([this] { return !Screen().IsOpen(); }));
}

// A town reward recorded with what the points activity had collected by then.
struct TownReward final : IReward {
  double Amount() const override { return 1; }
  // Ignores the new value, so the amount stays 1 whatever scales the rewards.
  void SetAmount(double) override {}
  platform::SpriteReference Sprite() const override { return {}; }
  std::string Label() const override { return "town"; }
  std::string Id() const override { return "town"; }
};

struct TownApplicator final : IRewardApplicator {
  explicit TownApplicator(const PointsRulesDouble& rules) : rules(rules) {}
  // Copies what has been collected at the moment of the call, one entry per town reward. An empty
  // entry would mean that the town reward came before the points.
  void Apply(IReward&) override { pointsBefore.push_back(rules.collected); }
  std::type_index RewardType() const override { return typeid(TownReward); }
  // Places the reward in the town's pass, apart from the currency pass that pays the points.
  RewardContext Context() const override { return RewardContext::CityProgression; }
  const PointsRulesDouble& rules;
  std::vector<std::vector<int>> pointsBefore;
};

TEST_F(DailyActivityPointsTest, CompletingPaysThePointsToTheActivityBeforeTheTownRewards) {
  testing::LiveActivitiesDouble activities;
  PointsRulesDouble rules;
  // Added before the boot, so the activity is already running when the game's services start.
  activities.Add("festival", &rules);
  BootToBoard();
  auto town = std::make_shared<TownApplicator>(rules);
  RewardService::Get().Register(town);

  std::shared_ptr<IMission> intro = MissionService::Get().GetActiveMissionById("intro_01");
  ASSERT_NE(intro, nullptr);
  Put(0, "wood_2");
  // The mission's config is shared content, so the change made below has to be undone.
  auto& config = const_cast<MissionConfig&>(dynamic_cast<const MissionConfig&>(intro->MissionConfig()));
  struct Restore {
    MissionConfig& config;
    std::vector<std::shared_ptr<IReward>> rewards;
    // A destructor does the restoring, so the original rewards return even when a failed ASSERT
    // leaves the test early.
    ~Restore() { config.rewards = rewards; }
  } restore{config, config.rewards};
  // The town reward is listed first on purpose: applied in list order it would find nothing
  // collected. The expected 15 can only come from the currency pass running first.
  config.rewards = {std::make_shared<TownReward>(), std::make_shared<DailyMissionActivityPointsReward>(15)};
  // Progress is recounted after the item has been put on the board, before the screen is asked to
  // complete the phase.
  intro->UpdateMissionProgress();
  Screen().SetMission(intro);
  Screen().CompleteMissionPhase();
  // Rewards are paid by queued commands over several frames, so the results are read once the
  // queue has run dry.
  ASSERT_TRUE(RunUntil([this] { return !Screen().GetCommandQueue().IsRunning(); }));
  // One entry of 15 means that the points were paid once and in full.
  EXPECT_EQ(rules.collected, std::vector<int>{15});
  EXPECT_EQ(town->pointsBefore, std::vector<std::vector<int>>{{15}});
}

}  // namespace
}  // namespace hollin
