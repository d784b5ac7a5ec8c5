// What objectives measure, what rewards store, and what a mission config keeps: its defaults, its
// custom properties and a JSON round trip that restores every element as its concrete class.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "missions/configs/mission_config.h"
#include "missions/missions_types.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/rewards/item_reward.h"
#include "platform/engine/json.h"
#include "tests/missions/missions_test_support.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

using testing::FakeMissionsProvider;
using testing::ItemConfigs;

class MissionModel : public testing::GameServicesFixture {
 protected:
  // This override replaces the base set-up, so the explicit base call is what keeps the game
  // services running for these tests.
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterMissionsTypes();
  }
  // Tests write its usable counts and level directly. Googletest builds a new fixture object for
  // each test, so these values don't carry over from one test to the next.
  FakeMissionsProvider provider;
  ItemConfigs items;
};

TEST_F(MissionModel, ItemObjectivesCountAtMostWhatIsRequired) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> required;
    std::map<std::string, int> usable;
    MissionProgress progress;
    bool fulfilled;
  };
  // Surplus of one item must not cover a shortage of another. In the last case wood_2 gives min(4,
  // 1) = 1 and wood_3 gives min(1, 2) = 1, so progress is 2 of 3, although five usable items
  // exist. No requirement at all is 0 of 0 and counts as fulfilled.
  const Case cases[] = {
      {"empty", {}, {}, {0, 0}, true},
      {"more than enough", {{"wood_2", 3}}, {{"wood_2", 5}}, {3, 3}, true},
      {"short", {{"wood_2", 3}}, {{"wood_2", 1}}, {1, 3}, false},
      {"one of two short", {{"wood_2", 1}, {"wood_3", 2}}, {{"wood_2", 4}, {"wood_3", 1}}, {2, 3}, false},
  };
  for (const Case& test : cases) {
    // A new objective for each case keeps a lookup built for one requirement out of the next case.
    ItemMissionObjective objective;
    for (const auto& [id, amount] : test.required) {
      // The two lists are parallel: the amount at an index belongs to the item at the same index,
      // so both must grow together.
      objective.objectives.push_back(items.Get(id));
      objective.amounts.push_back(amount);
    }
    // Replaces the whole map, since the provider is shared by the cases and leftover counts would
    // distort the next one.
    provider.usable = test.usable;
    EXPECT_EQ(objective.GetProgress(provider, nullptr), test.progress) << test.name;
    EXPECT_EQ(objective.IsFulfilled(provider, nullptr), test.fulfilled) << test.name;
    EXPECT_EQ(objective.RelevantMissionPhase(), MissionPhase::Resources);
  }
}

TEST_F(MissionModel, AddingOneTemplateTwiceSumsItsAmountForTheNextQuery) {
  ItemMissionObjective objective;
  provider.usable = {{"wood_2", 10}};
  objective.AddItemsToRequirement(items.Get("wood_2"), 2);
  // This query between the two additions matters: it makes the objective work out its amounts
  // once, so an addition that left them stale would still report 2 of 2 below instead of 5 of 5.
  EXPECT_EQ(objective.GetProgress(provider, nullptr), (MissionProgress{2, 2}));
  objective.AddItemsToRequirement(items.Get("wood_2"), 3);
  // A null item is ignored along with its amount: there is still one entry, and its amount is 2 +
  // 3 = 5, not 12.
  objective.AddItemsToRequirement(nullptr, 7);
  ASSERT_EQ(objective.GetObjectives().size(), 1u);
  EXPECT_EQ(objective.GetObjectives()[0].second, 5);
  EXPECT_EQ(objective.GetProgress(provider, nullptr), (MissionProgress{5, 5}));
}

TEST_F(MissionModel, ATemplateListedTwiceAddsItsAmountsAndLogsOnce) {
  ItemMissionObjective objective;
  // Filled directly because AddItemsToRequirement would merge the duplicate into one entry and the
  // case would vanish.
  objective.objectives = {items.Get("wood_2"), items.Get("wood_2")};
  objective.amounts = {1, 2};
  provider.usable = {{"wood_2", 2}};
  // The duplicate's amounts are summed, 1 + 2 = 3, and the two usable items count once against
  // that sum, giving 2 of 3.
  EXPECT_EQ(objective.GetProgress(provider, nullptr), (MissionProgress{2, 3}));
  objective.AddItemsToRequirement(items.Get("wood_3"), 1);  // rebuilds the lookup
  EXPECT_FALSE(objective.IsFulfilled(provider, nullptr));
  const auto errors = loggedErrors();
  // The duplicate is still in the list when the lookup is rebuilt, so a report on every rebuild
  // would leave two errors here.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("wood_2"), std::string::npos) << errors[0];
}

TEST_F(MissionModel, LevelAndEmptyObjectives) {
  LevelMissionObjective level;
  level.levelToReach = 5;
  provider.level = 7;
  // Unlike item progress, level progress is not capped at the requirement: level 7 for a goal of 5
  // reads 7 of 5.
  EXPECT_EQ(level.GetProgress(provider, nullptr), (MissionProgress{7, 5}));
  EXPECT_TRUE(level.IsFulfilled(provider, nullptr));
  provider.level = 4;
  EXPECT_FALSE(level.IsFulfilled(provider, nullptr));
  EXPECT_EQ(level.GetValueLabel(), 5);
  EXPECT_EQ(LevelMissionObjective().levelToReach, 1);

  EmptyMissionObjective empty;
  EXPECT_EQ(empty.RelevantMissionPhase(), MissionPhase::None);
  // Having nothing to do is reported as 1 of 1, so the objective counts as fulfilled whatever the
  // provider holds.
  EXPECT_EQ(empty.GetProgress(provider, nullptr), (MissionProgress{1, 1}));
  EXPECT_TRUE(empty.IsFulfilled(provider, nullptr));
}

TEST_F(MissionModel, AuthoringHooksKeepTheAmountsInStepWithTheList) {
  ItemMissionObjective objective;
  objective.objectives = {items.Get("wood_2"), items.Get("wood_3")};
  objective.amounts = {4};
  objective.ItemListChanged();
  // The missing second amount is filled with 1, and the 4 already entered stays as it is.
  EXPECT_EQ(objective.amounts, (std::vector<int>{4, 1}));
  objective.objectives.pop_back();
  objective.ItemListChanged();
  // Amounts are trimmed at the end to the length of the list, which matches here because the last
  // item was the one removed.
  EXPECT_EQ(objective.amounts, (std::vector<int>{4}));
  EXPECT_TRUE(ItemReward::ValidateAmount(1));
  EXPECT_FALSE(ItemReward::ValidateAmount(0));
}

TEST_F(MissionModel, ItemRewardsStoreWholeItemsAndShowTheItem) {
  ItemReward reward;
  reward.SetAmount(2.9);
  // The fraction is cut off, not rounded: 2.9 is stored as 2.
  EXPECT_EQ(reward.amount, 2);
  EXPECT_EQ(reward.Amount(), 2.0);
  // Asking for the sprite before an item is set is allowed and gives an empty one.
  EXPECT_TRUE(reward.Sprite().empty());
  reward.SetItemConfig(items.Get("chest_0"));
  EXPECT_EQ(reward.Sprite().name, "chest_0_sprite");
  EXPECT_EQ(reward.Label(), "chest_0");
  EXPECT_EQ(reward.Id(), "chest_0");
}

// Adds no behaviour; it exists to be a second concrete type behind the same interface, which lets
// the test tell a lookup by interface from a replacement by exact type.
class OtherGroupProperty : public MissionGroupProperties {
 public:
  using MissionGroupProperties::MissionGroupProperties;
};

TEST_F(MissionModel, ANewConfigAndItsCustomProperties) {
  MissionConfig config;
  EXPECT_EQ(config.missionTitle, "No title");
  EXPECT_EQ(config.missionDesc, "No description");
  EXPECT_TRUE(config.MissionObjectives().empty());
  EXPECT_TRUE(config.Rewards().empty());
  EXPECT_EQ(config.concurrentMissionsNum, 1);
  EXPECT_FALSE(config.HasTogglingSteps());
  // Without toggling steps the list still has one element, a null pointer, so code that loops over
  // it must accept null.
  EXPECT_EQ(config.TogglingSteps(), (std::vector<const TogglingStep*>{nullptr}));
  EXPECT_EQ(config.GetCustomProperty<ICustomMissionGroupProperty>(), nullptr);
  EXPECT_TRUE(config.CustomMissionProperties().empty());

  config.AddCustomProperty(std::make_shared<OtherGroupProperty>("first"));
  config.AddCustomProperty(std::make_shared<MissionGroupProperties>("second"));
  // The interface finds the first implementer; a subclass is not the same concrete type.
  EXPECT_EQ(config.GetCustomProperty<ICustomMissionGroupProperty>()->GroupId(), "first");
  // The base-class property did not replace the subclass one: they share an interface but differ
  // in concrete type, so both are kept.
  ASSERT_EQ(config.CustomMissionProperties().size(), 2u);
  // This has the same concrete type as "second" and takes its place at index 1, so the size stays
  // 2 and the order is unchanged.
  config.AddCustomProperty(std::make_shared<MissionGroupProperties>("third"));
  ASSERT_EQ(config.CustomMissionProperties().size(), 2u);
  EXPECT_EQ(static_cast<MissionGroupProperties&>(*config.CustomMissionProperties()[1]).groupId, "third");
  EXPECT_TRUE(config.HasCustomProperty<OtherGroupProperty>());

  config.missionObjectives.push_back(std::make_shared<LevelMissionObjective>());
  auto second = std::make_shared<LevelMissionObjective>();
  second->levelToReach = 9;
  config.missionObjectives.push_back(second);
  // Of two objectives with the same type the first is returned: the default level 1, not the 9
  // added after it.
  EXPECT_EQ(config.GetObjective<LevelMissionObjective>()->levelToReach, 1);
  // The lookup also accepts an interface that the objective implements, here to read the same
  // level as its label.
  EXPECT_EQ(config.GetObjective<IMissionGraphDrawer>()->GetValueLabel(), 1);
  EXPECT_FALSE(config.HasObjective<ItemMissionObjective>());

  config.missionDesc = "Reach level {0}";
  EXPECT_EQ(config.GetDescription(3), "Reach level 3");
}

TEST_F(MissionModel, AConfigRoundTripRestoresEveryConcreteClassAndTheObsoleteFields) {
  MissionConfig config;
  config.groupId = "old_group";
  config.id = "mixed_01";
  auto itemObjective = std::make_shared<ItemMissionObjective>();
  itemObjective->AddItemsToRequirement(items.Get("wood_3"), 2);
  // The single objective is set beside the list on purpose: both are written, and reading must
  // restore each in its own field.
  config.missionObjective = std::make_shared<LevelMissionObjective>();
  // Three different classes in a known order, so that restoring a wrong class or changing the
  // order is noticed by the casts below.
  config.missionObjectives = {itemObjective, std::make_shared<LevelMissionObjective>(),
                              std::make_shared<EmptyMissionObjective>()};
  auto reward = std::make_shared<ItemReward>();
  reward->amount = 1;
  reward->itemConfig = items.Get("chest_0");
  config.rewards = {reward};
  config.AddCustomProperty(std::make_shared<MissionGroupProperties>("g1"));

  const std::string written = platform::json::ToJson(config);
  auto read = platform::json::FromJson<MissionConfig>(written);
  // Writing the restored config again compares everything that is serialised in one step. A value
  // missing from both texts would pass, which is why the classes and some values are also checked
  // one by one.
  EXPECT_EQ(platform::json::ToJson(read), written);
  EXPECT_EQ(read.groupId, "old_group");
  ASSERT_NE(dynamic_cast<LevelMissionObjective*>(read.missionObjective.get()), nullptr);
  ASSERT_EQ(read.missionObjectives.size(), 3u);
  auto* readItems = dynamic_cast<ItemMissionObjective*>(read.missionObjectives[0].get());
  ASSERT_NE(readItems, nullptr);
  // Compares pointers: the item reference must lead back to the same config object, not to an
  // equal copy.
  EXPECT_EQ(readItems->objectives[0], items.Get("wood_3"));
  EXPECT_NE(dynamic_cast<LevelMissionObjective*>(read.missionObjectives[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<EmptyMissionObjective*>(read.missionObjectives[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<ItemReward*>(read.rewards[0].get()), nullptr);
  EXPECT_EQ(read.GetCustomProperty<MissionGroupProperties>()->groupId, "g1");
}

}  // namespace
}  // namespace hollin
