// A saved daily mission record turned into its mission: the objective, the reward box made at run time,
// the token rule, the bonus, and the phases of the mission itself.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "merge_board/properties/family_info_popup_options_custom_property.h"
#include "merge_board/tiers/ignore_family_discovery_custom_property.h"
#include "merge_engine/configs/properties/sprite_override_custom_property.h"
#include "missions/daily/daily_mission.h"
#include "missions/daily/daily_mission_data_helper.h"
#include "missions/daily/daily_mission_definition_config.h"
#include "missions/daily/daily_mission_definition_table_config.h"
#include "missions/daily/daily_mission_generator_config.h"
#include "missions/daily/daily_mission_reward_box_custom_property.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"
#include "ui/localization/loca_key_override_custom_property.h"

namespace hollin::testing {
namespace {

// Converts a hand-made record with DailyMissionDataHelper::ConvertToConfig and inspects the
// mission config that comes out. SetUp prepares a valid record together with the definition, table
// and generator config it refers to, and each test changes one part before converting.
// BonusProvider pays a currency unlike the static bonus, so the reward ids tell which of the two
// was used. The last test wraps the converted config in a DailyMission and drives it with item
// counts from a fake provider, calling UpdateMissionProgress after each change because the
// mission's state is read from that update.
class BonusProvider final : public IMissionBonusRewardProvider {
 public:
  std::shared_ptr<IReward> GetBonusReward(const IMissionDefinitionConfig&,
                                          const GeneratedMissionData&) override {
    auto reward = std::make_shared<CurrencyReward>();
    reward->currencyId = "ActivityPoints";
    reward->amount = 7;
    return reward;
  }
};

class DailyMissionConversionTest : public GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    definition.id = "daily_default";
    // The array has to be created before an entry can be added through it. The entry's definition
    // id equals the record's missionDefinitionId, the key by which conversion finds the
    // definition.
    table.missionDefinitionEntries.emplace();
    table.missionDefinitionEntries->emplace_back().config = &definition;
    config.defaultMissionDefinitionTableConfig = &table;
    record.id = "daily_mission_daily_default_7";
    record.missionDefinitionId = "daily_default";
    record.missionTitle = "daily_mission_title";
    record.citizenId = "baker";
    auto wood = std::make_shared<GeneratedMissionItemData>();
    wood->id = "wood_2";
    wood->family = "wood";
    record.missionObjective.AddItemAmount(wood, 3);
    auto box = std::make_shared<GeneratedMissionItemData>();
    box->id = "daily_box";
    // The family has three parts split by %: a prefix, the item family and a number. The sprite id
    // uses the first two, while the built item keeps the whole string.
    box->family = "DailyMissionRewardBox%wood%12345";
    // One group listing three items, in line with the draw amount of 3 expected of the finished
    // box.
    box->sequenceDefinition = "(wood_0:1,wood_0:1,wood_1:1):1";
    GeneratedMissionItemAmountsData boxes;
    boxes.AddItemAmount(box, 1);
    record.rewards.push_back(boxes);
  }

  // The table points at the definition and the config at the table. Members are destroyed in
  // reverse order, so each one outlives the member pointing at it.
  DailyMissionDefinitionConfig definition;
  DailyMissionDefinitionTableConfig table;
  DailyMissionGeneratorConfig config;
  GeneratedMissionData record;
};

TEST_F(DailyMissionConversionTest, TheTokenRewardFollowsTheEnergyRuleAndRewardsAreBoxTokenBonus) {
  struct Case {
    float energy;
    bool token;
  };
  // 53.33 * 0.75 - 31 < 30; 90 * 0.75 - 31 = 36.5.
  for (const Case c : {Case{53.33f, false}, Case{90.0f, true}}) {
    SCOPED_TRACE(c.energy);
    record.objectivesEnergyCost = c.energy;
    auto bonus = std::make_shared<CurrencyReward>();
    bonus->currencyId = "SoftCurrency";
    bonus->amount = 3;
    definition.bonusReward = bonus;
    auto mission = DailyMissionDataHelper::ConvertToConfig(config, record);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->Id(), record.id);
    EXPECT_EQ(mission->CitizenId(), "baker");
    EXPECT_EQ(mission->MissionDefinitionId(), "daily_default");
    // The box is an item made at run time, so it is noted by its type, the others by reward id.
    // Comparing the whole list also fixes the order: box, token if any, bonus.
    std::vector<std::string> rewards;
    for (const auto& reward : mission->Rewards())
      rewards.push_back(dynamic_cast<ItemReward*>(reward.get()) != nullptr ? "box" : reward->Id());
    EXPECT_EQ(rewards, c.token ? (std::vector<std::string>{"box", "TokenCurrency", "SoftCurrency"})
                               : (std::vector<std::string>{"box", "SoftCurrency"}));
  }
}

TEST_F(DailyMissionConversionTest, ABonusProviderReplacesTheStaticBonus) {
  auto bonus = std::make_shared<CurrencyReward>();
  bonus->currencyId = "SoftCurrency";
  definition.bonusReward = bonus;
  definition.SetCustomBonusRewardProvider(std::make_shared<BonusProvider>());
  auto mission = DailyMissionDataHelper::ConvertToConfig(config, record);
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->Rewards().back()->Id(), "ActivityPoints");
  // Two rewards are the box and the provider's bonus. Had the static SoftCurrency bonus been kept
  // beside it, there would be three.
  EXPECT_EQ(mission->Rewards().size(), 2u);
}

TEST_F(DailyMissionConversionTest, TheRequiredItemsBecomeOneObjectiveAndTheBoxAGeneratorLikeItem) {
  auto mission = DailyMissionDataHelper::ConvertToConfig(config, record);
  ASSERT_NE(mission, nullptr);
  // Required items are gathered into one objective holding pairs of item and amount, not one
  // objective for each item.
  ASSERT_EQ(mission->MissionObjectives().size(), 1u);
  const auto* objective = dynamic_cast<const ItemMissionObjective*>(mission->MissionObjectives()[0].get());
  ASSERT_NE(objective, nullptr);
  ASSERT_EQ(objective->GetObjectives().size(), 1u);
  EXPECT_EQ(objective->GetObjectives()[0].first->TemplateId(), "wood_2");
  EXPECT_EQ(objective->GetObjectives()[0].second, 3);

  const auto* reward = dynamic_cast<const ItemReward*>(mission->Rewards()[0].get());
  ASSERT_NE(reward, nullptr);
  // The reward exposes its item through a more general type, so the cast is needed to reach
  // drawAmount and the custom properties.
  const auto* box = dynamic_cast<const MergeItemConfig*>(reward->ItemConfig());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Family(), "DailyMissionRewardBox%wood%12345");
  // The draw amount is stored as text and read back as a number, so both forms are checked.
  EXPECT_EQ(box->drawAmount, "3");
  EXPECT_EQ(box->DrawAmount(), 3);
  const auto& properties = box->CustomProperties();
  // Fatal on a mismatch, since the properties are then read by position, 0 to 4. Adding or
  // reordering a property of the box means updating these indexes.
  ASSERT_EQ(properties.size(), 5u);
  const auto* sprite = dynamic_cast<const SpriteOverrideCustomProperty*>(properties[0].get());
  ASSERT_NE(sprite, nullptr);
  // The trailing number of the family is dropped here, so boxes of one item family share a sprite
  // whatever their number.
  EXPECT_EQ(sprite->spriteId, "DailyMissionRewardBox%wood");
  EXPECT_NE(dynamic_cast<const DailyMissionRewardBoxCustomProperty*>(properties[1].get()), nullptr);
  const auto* loca = dynamic_cast<const LocaKeyOverrideCustomProperty*>(properties[2].get());
  ASSERT_NE(loca, nullptr);
  EXPECT_EQ(loca->titleKeyOverride, "mission_box_4");
  EXPECT_EQ(loca->familyKeyOverride, "mission_box_4");
  const auto* popup = dynamic_cast<const FamilyInfoPopupOptionsCustomProperty*>(properties[3].get());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->displayOutputItemsAmountsOrChances && popup->displayOutputItemsAsDiscovered);
  EXPECT_NE(dynamic_cast<const IgnoreFamilyDiscoveryCustomProperty*>(properties[4].get()), nullptr);
  // A reward box is no generator on the board's rules, the reward property says so.
  EXPECT_FALSE(box->IsGenerator());
}

TEST_F(DailyMissionConversionTest, BoxSpriteIdsComeFromTheFamilysSecondPart) {
  // The second part between % signs picks the sprite, and a third part is optional and ignored. A
  // family without any % has no second part and gets the default sprite.
  const std::pair<const char*, const char*> cases[] = {
      {"DailyMissionRewardBox%wood%12345", "DailyMissionRewardBox%wood"},
      {"DailyMissionRewardBox%stone", "DailyMissionRewardBox%stone"},
      {"wood", "DailyMissionRewardBox%default"},
  };
  for (const auto& [family, id] : cases)
    EXPECT_EQ(DailyMissionDataHelper::GetRewardBoxSpriteOverrideId(family), id);
}

TEST_F(DailyMissionConversionTest, ARecordOfAMissingDefinitionGivesNoConfig) {
  record.missionDefinitionId = "removed";
  // Callers must be ready for null: a record can name a definition that no table holds any more.
  // The exact log comparison allows one error and no others.
  EXPECT_EQ(DailyMissionDataHelper::ConvertToConfig(config, record), nullptr);
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{"Cannot find mission definition with id removed."});
}

TEST_F(DailyMissionConversionTest, DefinitionsAreLookedUpInTheDefaultTableThenTheOverrides) {
  DailyMissionDefinitionConfig weekend;
  weekend.id = "daily_weekend";
  DailyMissionDefinitionTableConfig weekendTable;
  weekendTable.missionDefinitionEntries.emplace();
  weekendTable.missionDefinitionEntries->emplace_back().config = &weekend;
  // The override entry gets a table and nothing else, so the lookup by id finds its definitions
  // without any condition being set up.
  config.overrideDefinitionTables.emplace_back().overrideTableConfig = &weekendTable;
  // Addresses are compared, so the lookup must return the table's own definition, not a copy.
  EXPECT_EQ(DailyMissionDataHelper::GetMissionDefinitionConfig(config, "daily_default"), &definition);
  EXPECT_EQ(DailyMissionDataHelper::GetMissionDefinitionConfig(config, "daily_weekend"), &weekend);
  EXPECT_EQ(DailyMissionDataHelper::GetMissionDefinitionConfig(config, "nothing"), nullptr);
}

TEST_F(DailyMissionConversionTest, AGeneratedMissionMovesFromResourcesToCompletedWhenItsItemsAreThere) {
  DailyMissionData data;
  record.missionPhase = MissionPhase::Resources;
  // push_back copies the record, so the phase has to be set before this line for the data and the
  // converted config to agree.
  data.generatedMissionData.push_back(record);
  FakeMissionsProvider provider;
  DailyMission mission(DailyMissionDataHelper::ConvertToConfig(config, record), provider, data);
  EXPECT_EQ(mission.GetMissionPhase(), MissionPhase::Resources);
  EXPECT_TRUE(mission.ShowMissionWidget());
  EXPECT_FALSE(mission.MainProgressionMission());
  EXPECT_EQ(mission.GetNextMissionPhase(), MissionPhase::Completed);
  // No wood_2 has been supplied yet, so the update must leave the mission unfinished.
  mission.UpdateMissionProgress();
  EXPECT_FALSE(mission.IsCompletable());
  // Five are available but three are asked for; the progress below stays at 3 of 3, so the surplus
  // is not counted.
  provider.usable["wood_2"] = 5;
  mission.UpdateMissionProgress();
  EXPECT_TRUE(mission.IsCompletable());
  EXPECT_EQ(mission.Progress(), (MissionProgress{3.0, 3.0}));

  // Nothing asked in the current phase: completable at once.
  mission.SetMissionPhase(MissionPhase::Time);
  // Taking the items away shows that the wood objective belongs to the Resources phase and no
  // longer counts in Time.
  provider.usable.clear();
  mission.UpdateMissionProgress();
  // The two answers differ on purpose: the state describes the current phase alone, while
  // IsCompletable also requires that phase to be the last one with objectives.
  EXPECT_EQ(mission.GetMissionPhaseState(), MissionPhaseState::Completable);
  EXPECT_FALSE(mission.IsCompletable()) << "Time is not its last objective phase";
}

}  // namespace
}  // namespace hollin::testing
