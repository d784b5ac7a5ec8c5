/*
 * Checks how the tier service keeps the highest tier found in an item family, which discovery
 * rewards that leaves to collect, and what comes back from the save. The fixture starts the save
 * service and then the tier service over configs; tests report items through Discover or the
 * landing command, set reward marks, and call Boot again to read the saved record afresh. A family
 * has to be in configs at that moment, or its marks are dropped. The tests at the end work out
 * reward amounts from the rewards config and read the ignore marker from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "merge_board/dynamic/dynamic_item_service.h"
#include "merge_board/tiers/discover_merge_item_command.h"
#include "merge_board/tiers/family_discovery_rewards_config.h"
#include "merge_board/tiers/ignore_family_discovery_custom_property.h"
#include "merge_board/tiers/merge_item_tier_service.h"
#include "merge_board/tiers/tier_types.h"
#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/items/components/locked_component.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"
#include "tests/merge_engine/merge_engine_fixtures.h"
#include "tests/support/game_services_fixture.h"

namespace hollin {
namespace {

namespace json = platform::json;
using testing::MakeConfig;

class DiscoveredTiersTest : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    // Families that a test adds through Item join this list, which is how the next Boot knows
    // them.
    configs = {MakeConfig("wood_0", "wood", 0), MakeConfig("wood_5", "wood", 5),
               MakeConfig("stone_0", "stone", 0)};
    Boot();
  }

  // The save, then the tier service over `configs`; a second call is a restart.
  void Boot() {
    // Drops both services, so what the tier service knows afterwards can come only from the save
    // and configs. Pointers to the old services end here, and the two members are set anew below.
    Services::Clear();
    save = &StartService<GameDataService>();
    tiers = &Services::Register<MergeItemTierService>();
    tiers->Init(*save, configs);
  }

  // Writes the document with this tier record, as an older build might have, and restarts.
  void BootWithRecord(const std::string& record) {
    // While registered, the service's packer would write its own marks over the handmade record
    // during Serialize.
    save->UnregisterBeforeSerialize(MergeItemTierService::SAVE_PACKER_NAME);
    save->Data().SetRecord(MergeItemTierService::SAVE_KEY, json::FromJson<json::Value>(record));
    ASSERT_TRUE(save->Serialize(false));
    // Errors counted after this call then come from reading the record, not from preparing it.
    ClearLogs();
    Boot();
  }

  MergeItem Item(const std::string& family, int tier) {
    auto config = MakeConfig(family + "_" + std::to_string(tier), family, tier);
    // Keeps the family known across a restart; without this, Boot would forget its marks.
    configs.push_back(config);
    return MergeItem(config);
  }

  json::Value SavedRecord() {
    // Serializing first brings the record up to date with the service's marks. The caller gets a
    // copy, which later saves do not change.
    EXPECT_TRUE(save->Serialize(false));
    return *save->Data().FindRecord(MergeItemTierService::SAVE_KEY);
  }

  // As a member it exists before SetUp runs, so the services already start under the fake clock.
  testing::FakeClockScope clock;
  std::vector<MergeItemConfigPtr> configs;
  GameDataService* save = nullptr;
  MergeItemTierService* tiers = nullptr;
};

// A lower tier found later leaves the mark alone: 3 and then 1 stays 3. A family with nothing
// found reports -1.
TEST_F(DiscoveredTiersTest, DiscoveredTierOnlyGrows) {
  tiers->Discover(Item("wood", 3));
  tiers->Discover(Item("wood", 1));
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("wood"), 3);
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("stone"), -1);

  auto ignored = MakeConfig("stone_4", "stone", 4);
  // The property keeps the item from counting, so stone stays at -1 although a tier 4 item was
  // reported.
  ignored->AddCustomProperty<IgnoreFamilyDiscoveryCustomProperty>();
  tiers->Discover(MergeItem(ignored));
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("stone"), -1);

  struct Case {
    std::string family;
    int tier;
    bool discovered;
  };
  // A tier counts as discovered when it is not above the family's highest. An unknown family
  // stands at -1, so tier -1 passes there, while stone's tier 0 does not.
  for (const Case& c : std::vector<Case>{{"wood", 0, true},
                                         {"wood", 3, true},
                                         {"wood", 4, false},
                                         {"stone", 0, false},
                                         {"unknown", -1, true}}) {
    SCOPED_TRACE(c.family + " " + std::to_string(c.tier));
    EXPECT_EQ(tiers->IsDiscovered(c.family, c.tier), c.discovered);
    // The overload for configs goes by family and tier; the id "x" plays no part.
    EXPECT_EQ(tiers->IsDiscovered(*MakeConfig("x", c.family, c.tier)), c.discovered);
  }
}

// A reward is available for tiers from 0 up that lie above the last collected one and not above
// the highest found. With tier 2 found and tier 0 collected, that leaves tiers 1 and 2.
TEST_F(DiscoveredTiersTest, DiscoveryRewardsArePaidOncePerTierFromTierZero) {
  tiers->Discover(Item("wood", 2));
  struct Step {
    const char* name;
    int collect;                          // -1: collect nothing
    std::vector<bool> availableForTiers;  // tiers -1 .. 3
    bool anyAvailable;
    int lastCollected;
  };
  const std::vector<Step> steps = {
      {"nothing collected: tier 0 pays", -1, {false, true, true, true, false}, true, -1},
      {"tier 0 collected", 0, {false, false, true, true, false}, true, 0},
      {"tier 2 collected", 2, {false, false, false, false, false}, false, 2},
      {"a lower tier never lowers the mark", 1, {false, false, false, false, false}, false, 2},
  };
  // The steps share one service and build on each other, so their order matters: the last one
  // tries to set 1 after 2 has been collected.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.collect >= 0) tiers->SetLastCollectedDiscoveryRewardTier("wood", step.collect);
    for (int tier = -1; tier <= 3; ++tier) {
      // The list starts at tier -1, so tier t is found at index t + 1.
      EXPECT_EQ(tiers->IsDiscoveryRewardAvailable("wood", tier), step.availableForTiers[tier + 1]) << tier;
    }
    EXPECT_EQ(tiers->IsAnyDiscoveryRewardAvailable("wood"), step.anyAvailable);
    EXPECT_EQ(tiers->GetLastCollectedDiscoveryRewardTier("wood"), step.lastCollected);
  }
  EXPECT_FALSE(tiers->IsAnyDiscoveryRewardAvailable("stone"));
}

TEST_F(DiscoveredTiersTest, MarksAreSavedAndRestored) {
  tiers->Discover(Item("wood", 4));
  tiers->Discover(Item("stone", 0));
  tiers->SetLastCollectedDiscoveryRewardTier("wood", 1);
  tiers->SetCompletionRewardCollected("wood");
  // The second call shows that setting the mark again changes nothing.
  tiers->SetCompletionRewardCollected("wood");
  // Marks of a family without a discovered tier are not written.
  tiers->SetCompletionRewardCollected("glass");

  // The saved lastCollectedRewardTier is one above the tier in memory, so that 0 means nothing
  // collected: wood's 1 is written as 2 and stone's -1 as 0. Entries are in order of family name,
  // although wood was found first.
  EXPECT_EQ(SavedRecord(), json::FromJson<json::Value>(R"({"entries": [
      {"family": "stone", "tier": 0, "isCompletionRewardCollected": false, "lastCollectedRewardTier": 0},
      {"family": "wood", "tier": 4, "isCompletionRewardCollected": true, "lastCollectedRewardTier": 2}]})"));

  Boot();
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("wood"), 4);
  EXPECT_EQ(tiers->GetLastCollectedDiscoveryRewardTier("wood"), 1);
  EXPECT_TRUE(tiers->IsCompletionRewardCollected("wood"));
  EXPECT_FALSE(tiers->IsCompletionRewardCollected("stone"));
  EXPECT_FALSE(tiers->IsCompletionRewardCollected("glass"));
}

TEST_F(DiscoveredTiersTest, FamilySavedTwiceIsMergedKeepingTheBest) {
  // Each mark is merged by itself. The tiers 4 and 2 give 4, the saved reward marks 1 and 3 give
  // 3, which reads as tier 2 in memory, and one true is enough for the completion reward.
  BootWithRecord(R"({"entries": [
      {"family": "wood", "tier": 4, "isCompletionRewardCollected": false, "lastCollectedRewardTier": 1},
      {"family": "stone", "tier": "bad"},
      {"family": "wood", "tier": 2, "isCompletionRewardCollected": true, "lastCollectedRewardTier": 3}]})");
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("wood"), 4);
  EXPECT_EQ(tiers->GetLastCollectedDiscoveryRewardTier("wood"), 2);
  EXPECT_TRUE(tiers->IsCompletionRewardCollected("wood"));
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("stone"), -1);
  EXPECT_EQ(loggedErrors().size(), 2u);
  // The next save writes the two wood entries as one, and stone, whose tier could not be read, has
  // no entry.
  EXPECT_EQ(SavedRecord()["entries"].size(), 1u);
}

TEST_F(DiscoveredTiersTest, FamilyGoneFromTheConfigsIsForgottenAtStart) {
  tiers->Discover(Item("glass", 2));
  tiers->SetLastCollectedDiscoveryRewardTier("glass", 2);
  tiers->SetCompletionRewardCollected("glass");
  tiers->Discover(Item("wood", 1));
  // Puts glass into the save first, so that the restart meets a saved family that the configs no
  // longer have.
  ASSERT_TRUE(save->Serialize(false));
  std::erase_if(configs, [](const auto& config) { return config->Family() == "glass"; });
  Boot();
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("glass"), -1);
  EXPECT_EQ(tiers->GetLastCollectedDiscoveryRewardTier("glass"), -1);
  EXPECT_FALSE(tiers->IsCompletionRewardCollected("glass"));
  // Wood went through the same restart, so only the missing family lost its marks.
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("wood"), 1);
}

TEST_F(DiscoveredTiersTest, LockedItemIsNotDiscoveredByLanding) {
  auto locked = std::make_shared<MergeItem>(MakeConfig("wood_3", "wood", 3));
  locked->AddComponent<LockedComponent>();
  // The command is given just the item and decides by its lock. The same item counts as soon as
  // the component is gone.
  DiscoverMergeItemCommand(locked).Execute();
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("wood"), -1);
  locked->RemoveComponent<LockedComponent>();
  DiscoverMergeItemCommand(locked).Execute();
  EXPECT_EQ(tiers->GetHighestDiscoveredTier("wood"), 3);
}

// The discovery reward is the factor times tier + 1, and a half goes to the even neighbour:
// stone's tier 0 gives 2.5 and pays 2, its tier 2 gives 7.5 and pays 8. The completion reward of
// 40.5 likewise pays 40. An empty family name earns nothing.
TEST(FamilyDiscoveryRewardsTest, RewardsRoundHalvesToEven) {
  RegisterTierTypes();
  FamilyDiscoveryRewardsConfig config;
  json::FromJsonOverwrite(R"({
      "gemRewardBaseValue": 25, "gemRewardOverrides": [{"family": "stone", "value": 40.5}],
      "scRewardBaseFactor": 1, "scFactorOverrides": [{"family": "stone", "value": 2.5}]})",
                          config);
  struct Case {
    std::string family;
    int tier;
    int discovery;
    int completion;
  };
  for (const Case& c : std::vector<Case>{
           {"wood", 0, 1, 25}, {"wood", 4, 5, 25}, {"stone", 0, 2, 40}, {"stone", 2, 8, 40}, {"", 3, 0, 0}}) {
    SCOPED_TRACE(c.family + " " + std::to_string(c.tier));
    EXPECT_EQ(config.GetDiscoveryReward(c.family, c.tier), c.discovery);
    EXPECT_EQ(config.GetCompletionReward(c.family), c.completion);
  }
}

class DynamicFamilyRewardsTest : public testing::GameServicesFixture {};

TEST_F(DynamicFamilyRewardsTest, FamilyOfDynamicConfigsEarnsNothing) {
  testing::FakeClockScope clock;
  StartService<GameDataService>();
  DynamicItemService& dynamicItems = StartService<DynamicItemService>();
  // Having a config in the dynamic item service is what makes the family gift invalid for rewards.
  dynamicItems.AddConfig(MakeConfig("gift_2", "gift", 2));
  FamilyDiscoveryRewardsConfig config;
  EXPECT_FALSE(config.IsFamilyValid("gift"));
  EXPECT_EQ(config.GetDiscoveryReward("gift", 2), 0);
  EXPECT_EQ(config.GetCompletionReward("gift"), 0);
  // The config is left at its defaults, which pay 25 here, so the zeros above come from the family
  // and not from an empty config.
  EXPECT_EQ(config.GetCompletionReward("wood"), 25);
}

TEST(TierTypesTest, IgnoreMarkerReadsFromContent) {
  // The JSON names the property by its $type, so the type has to be registered before the content
  // is read.
  RegisterTierTypes();
  MergeItemConfig config;
  json::FromJsonOverwrite(
      R"({"id": "coin_0", "customItemProperties": [{"$type": "IgnoreFamilyDiscoveryCustomProperty"}]})",
      config);
  EXPECT_TRUE(config.HasCustomProperty<IgnoreFamilyDiscoveryCustomProperty>());
}

}  // namespace
}  // namespace hollin
