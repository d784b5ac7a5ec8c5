// The bonus and bubble assets: what content sets and what stays at its default, which merges a bonus
// group rewards, the bubble chance curve and video price limit, and the special bubble's loot.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "merge_engine/configs/bonus/bonus_configuration.h"
#include "merge_engine/configs/bonus/bubble_item_config.h"
#include "merge_engine/configs/bonus/high_revenue_rv_hook.h"
#include "merge_engine/configs/bonus/special_bubble_configuration.h"
#include "merge_engine/merge_engine_types.h"
#include "merge_engine_fixtures.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/content_root.h"

namespace hollin {
namespace {

// Checks the bonus and bubble configs in two ways: values loaded from asset files, and the
// decisions computed from them. Asset finds a loaded config by name and throws if it is absent or
// of another type, so the loading test can use plain references. The other tests fill config
// structs by hand and need no content folder. The content path and the video hook are shared by
// the whole process, so the tests that set them put them back at the end.
template <class T>
const T& Asset(const char* name) {
  auto* asset = dynamic_cast<T*>(platform::ConfigsCollection::Get().FindByName(name));
  if (asset == nullptr) throw std::runtime_error(std::string("no asset ") + name);
  return *asset;
}

TEST(BonusConfigJson, EachAssetLoadsFromTheCollectionOverItsDefaults) {
  // The types are registered and the path is set before Reload, which needs both to turn the files
  // into config objects.
  RegisterMergeEngineTypes();
  platform::ContentRoot::SetPath(std::string(HOLLIN_SOURCE_DIR) + "/tests/merge_engine/data");
  platform::ConfigsCollection::Reload();

  const auto& groups = Asset<BonusConfiguration>("BonusConfiguration").bonusGroupConfigs;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].groupId, "merge_bonus");
  EXPECT_FLOAT_EQ(groups[0].chanceToSpawn, 0.3f);
  EXPECT_TRUE(groups[0].sendToQueueIfFull);
  EXPECT_EQ(groups[0].inclusionType, ListInclusionType::All);
  EXPECT_FLOAT_EQ(groups[0].bonusGroupEntries[0].itemWeightIfMultiple, 3);
  EXPECT_FLOAT_EQ(groups[0].bonusGroupEntries[1].itemWeightIfMultiple, 1);  // defaults
  EXPECT_EQ(groups[0].bonusGroupEntries[1].quantity, 1);
  EXPECT_EQ(groups[0].GridsList(), nullptr);
  EXPECT_FLOAT_EQ(groups[1].chanceToSpawn, 1);
  EXPECT_EQ(groups[1].inclusionType, ListInclusionType::Include);
  // GridsList gives a pointer that can be null, as for the first group, so this assertion has to
  // stop the test before the dereference below.
  ASSERT_NE(groups[1].GridsList(), nullptr);
  EXPECT_EQ(*groups[1].GridsList(), std::vector<std::string>{"evt"});
  EXPECT_EQ(groups[1].bonusGroupEntries[0].quantity, 2);

  const auto& regular = Asset<BubbleItemConfig>("BubbleItemConfig");
  EXPECT_EQ(regular.bubbleDurationSeconds, 60);
  EXPECT_EQ(regular.unopenedBubbleItemTemplateId, "coin_0");
  EXPECT_FLOAT_EQ(regular.bubbleCostMultiplier, 1);
  EXPECT_EQ(regular.tiers.y, 7);
  EXPECT_FLOAT_EQ(regular.chances.x, 2);
  EXPECT_EQ(regular.excludedFamilies, (std::vector<std::string>{"chest", "coin"}));

  // The special config names its bubble asset, which loads as a second BubbleItemConfig.
  const auto& special = Asset<SpecialBubbleConfiguration>("SpecialBubbleConfiguration");
  EXPECT_EQ(special.bubbleViewType, BubbleViewType::GoldenBubble);
  EXPECT_EQ(special.rvCooldownSeconds, 600);
  EXPECT_TRUE(special.enableGemPopping);
  ASSERT_EQ(special.bubbleLootTable.bubbleLootPairs.size(), 2u);
  EXPECT_TRUE(special.bubbleLootTable.bubbleLootPairs[0].availableForRV);
  EXPECT_EQ(special.bubbleLootTable.bubbleLootPairs[1].popPrice, 8);
  // Follows the id held in the special config. The multiplier of 1.5 differs from the regular
  // asset's 1, so finding the wrong bubble config would show.
  EXPECT_FLOAT_EQ(Asset<BubbleItemConfig>(special.bubbleChanceConfigID.c_str()).bubbleCostMultiplier, 1.5f);
  EXPECT_TRUE(Asset<BubbleItemLabelConfig>("BubbleItemLabelConfig").showPriceInsteadOfTimer);
  // Clears the shared path so that later tests in this process do not read the test data folder.
  platform::ContentRoot::SetPath({});
}

// The list type decides how lists and tier combine. All looks only at the tier. Exclude refuses
// listed items and families and applies the tier to the rest. Include accepts listed ones at any
// tier and refuses everything else, so wood_0 passes through its family although the group starts
// at tier 2, while stone_5 fails.
TEST(BonusGroupFilter, GridsListsAndTiersDecideWhichMergesAGroupRewards) {
  struct Case {
    const char* name;
    ListInclusionType type;
    std::vector<std::string> items, families;
    const char* grid;  // the group is limited to "evt" when set
    const char* mergedId;
    const char* mergedFamily;
    int mergedTier;
    bool applies;
  };
  const Case cases[] = {
      {"AllFromTheStartingTier", ListInclusionType::All, {}, {}, nullptr, "wood_2", "wood", 2, true},
      {"AllBelowTheStartingTier", ListInclusionType::All, {}, {}, nullptr, "wood_1", "wood", 1, false},
      {"ExcludeListedItem", ListInclusionType::Exclude, {"wood_3"}, {}, nullptr, "wood_3", "wood", 3, false},
      {"ExcludeListedFamily", ListInclusionType::Exclude, {}, {"wood"}, nullptr, "wood_3", "wood", 3, false},
      {"ExcludeOthersFromTheTier",
       ListInclusionType::Exclude,
       {"wood_3"},
       {},
       nullptr,
       "stone_3",
       "stone",
       3,
       true},
      {"ExcludeOthersBelowTheTier",
       ListInclusionType::Exclude,
       {"wood_3"},
       {},
       nullptr,
       "stone_1",
       "stone",
       1,
       false},
      {"IncludeListedAtAnyTier",
       ListInclusionType::Include,
       {},
       {"wood"},
       nullptr,
       "wood_0",
       "wood",
       0,
       true},
      {"IncludeNothingElse",
       ListInclusionType::Include,
       {"wood_3"},
       {},
       nullptr,
       "stone_5",
       "stone",
       5,
       false},
      {"LimitedToAnotherGrid", ListInclusionType::All, {}, {}, "evt", "wood_2", "wood", 2, false},
      {"LimitedToThisGrid", ListInclusionType::All, {}, {}, "main", "wood_2", "wood", 2, true},
  };
  for (const Case& c : cases) {
    BonusGroupConfig group;
    // A group without entries applies to nothing, so every case needs one to reach the rules under
    // test.
    group.bonusGroupEntries = {{.bonusItemId = "coin_0"}};
    // The starting tier is inclusive: wood_2 is rewarded and wood_1 is not.
    group.bonusStartingTier = 2;
    group.inclusionType = c.type;
    group.itemsList = c.items;
    group.familiesList = c.families;
    group.limitToGrids = c.grid != nullptr;
    // The merge below always happens on "main", so a group limited to "evt" and "other" refuses it
    // whatever its tier, and one limited to "main" and "other" lets it through.
    if (c.grid) group.gridsList = {c.grid, "other"};
    auto merged = testing::MakeConfig(c.mergedId, c.mergedFamily, c.mergedTier);
    EXPECT_EQ(group.AppliesTo("main", *merged), c.applies) << c.name;
  }
  BonusGroupConfig empty;
  EXPECT_FALSE(empty.AppliesTo("main", *testing::MakeConfig("wood_2", "wood", 2)))
      << "a group without entries";
}

TEST(BonusConfigurationOverride, ReplacesGroupsOfTheSameIdAndAppendsNewOnes) {
  BonusConfiguration configuration;
  auto group = [](const char* id, const char* item) {
    return BonusGroupConfig{.groupId = id, .bonusGroupEntries = {{.bonusItemId = item}}};
  };
  configuration.bonusGroupConfigs = {group("a", "coin_0"), group("b", "gem_0")};
  // "b" is replaced where it stands and keeps index 1, while "A" matches neither group and goes to
  // the end, giving three groups.
  configuration.OverrideConfig({group("b", "energy_0"), group("A", "xp_0")});
  ASSERT_EQ(configuration.bonusGroupConfigs.size(), 3u);
  EXPECT_EQ(configuration.bonusGroupConfigs[0].bonusGroupEntries[0].bonusItemId, "coin_0");
  EXPECT_EQ(configuration.bonusGroupConfigs[1].bonusGroupEntries[0].bonusItemId, "energy_0");
  EXPECT_EQ(configuration.bonusGroupConfigs[2].groupId, "A") << "ids compare case-sensitively";
}

TEST(BubbleChanceCurve, RisesFromTheLowTierAlongTheCurveAndStaysAtTheTop) {
  BubbleItemConfig config;
  config.tiers = {2, 6};
  // Chances are set in percent, but GetChance returns a fraction: 5 at the low tier comes out as
  // 0.05.
  config.chances = {5, 20};
  config.curvatureSteepnessCoefficient = 2;
  config.excludedFamilies = {"chest"};
  // a = (20 - 5 - 2 * 4) / 16; at tier 4: (5 + a * 4 + 2 * 2) / 100.
  const std::pair<int, float> byTier[] = {{1, 0},       {2, 0.05f}, {3, 0.0743750f},
                                          {4, 0.1075f}, {6, 0.2f},  {9, 0.2f}};
  // The quadratic factor is (20 - 5 - 8) / 16 = 0.4375, so tier 3, one step up, gives (5 + 0.4375
  // + 2) / 100 = 0.074375. Tier 6 gives (5 + 7 + 8) / 100 = 0.2, and tier 9 stays there. Tier 1
  // lies below the range and gets 0.
  for (const auto& [tier, chance] : byTier)
    EXPECT_NEAR(config.GetChance(*testing::MakeConfig("wood", "wood", tier)), chance, 1e-6) << tier;
  // Exclusion wins over the curve: tier 6 would otherwise give the top chance.
  EXPECT_EQ(config.GetChance(*testing::MakeConfig("chest", "chest", 6)), 0);
  EXPECT_TRUE(config.IsExcluded(*testing::MakeConfig("chest", "chest", 0)));

  // A range of one tier never divides by zero.
  config.tiers = {3, 3};
  // With both ends at tier 3, that tier gets the low chance and any tier above it the high one.
  EXPECT_FLOAT_EQ(config.GetChance(*testing::MakeConfig("wood", "wood", 3)), 0.05f);
  EXPECT_FLOAT_EQ(config.GetChance(*testing::MakeConfig("wood", "wood", 4)), 0.2f);
}

// 10 * 0.25 = 2.5 gives 2, not 3, and a product of 0 is raised to 1. The limit is inclusive: a
// price equal to it still qualifies, and one more does not.
TEST(BubbleVideoPrice, TheLimitIsTheScaledBaseRoundedAndAtLeastOne) {
  struct Case {
    int base;
    float multiplier;
    int limit;
  };
  for (const Case& c :
       {Case{10, 1, 10}, Case{10, 1.5f, 15}, Case{10, 0.25f, 2}, Case{10, 0, 1}, Case{0, 1, 1}}) {
    BubbleItemConfig config;
    config.maxHcPriceForRewardedVideo = c.base;
    config.bubbleCostMultiplier = c.multiplier;
    EXPECT_EQ(config.MaxHcPriceForRewardedVideo(), c.limit) << c.base << " x " << c.multiplier;
    EXPECT_TRUE(config.IsAvailableForRewardedVideo(c.limit));
    EXPECT_FALSE(config.IsAvailableForRewardedVideo(c.limit + 1));
  }
}

// Answers as the owner of video ads would, with whatever the available field says.
struct VideoHook final : IHighRevenueRvHook {
  bool HighRevenueRvAvailable() const override { return available; }
  bool available = true;
};

TEST(SpecialBubbleLoot, AHighValueVideoOffersOnlyItsLootUntilTheVideoPathCoolsDown) {
  SpecialBubbleConfiguration config;
  config.rvCooldownSeconds = 600;
  // Each pair holds the item id, its weight, whether a video may open it, and its pop price.
  // Weight 0 keeps "never" out of the draws.
  config.bubbleLootTable.bubbleLootPairs = {
      {"gem_1", 1, true, 5}, {"energy_1", 1, false, 8}, {"never", 0, false, 1}};
  platform::Rng random(3);
  // Collects the distinct ids from 64 draws and sorts them, so the result does not depend on the
  // order drawn. With two equal weights, missing one of them is practically impossible.
  auto draws = [&] {
    std::vector<std::string> seen;
    for (int i = 0; i < 64; ++i) {
      std::string id = config.GetRandomItemId(random);
      if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
    }
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  // No ads owner: no high-value video, every weighted pair can come out.
  EXPECT_FALSE(config.HighRevenueRvAvailable());
  EXPECT_EQ(draws(), (std::vector<std::string>{"energy_1", "gem_1"}));

  VideoHook hook;
  Hook<IHighRevenueRvHook>::Set(&hook);
  EXPECT_TRUE(config.HighRevenueRvAvailable());
  // energy_1 has the same weight but is not open to videos, so it drops out while a high-value
  // video is on offer.
  EXPECT_EQ(draws(), (std::vector<std::string>{"gem_1"}));
  // The arguments are the current time and the time of the last video spawn, in seconds. After 599
  // of the 600 seconds the path is still cooling down, and at exactly 600 it is open again.
  config.UpdateCooldown(10'000, 10'000 - 599);
  EXPECT_TRUE(config.IsSpawnFromRvOnCooldown());
  // The hook still reports a video here; the cooldown alone turns the answer to false.
  EXPECT_FALSE(config.HighRevenueRvAvailable());
  config.UpdateCooldown(10'000, 10'000 - 600);
  EXPECT_TRUE(config.HighRevenueRvAvailable());

  config.bubbleLootTable.bubbleLootPairs[0].availableForRV = false;
  // The draw does not fall back to energy_1 when no pair qualifies, so a caller must be ready for
  // an empty id.
  EXPECT_EQ(config.GetRandomItemId(random), "") << "no pair a video can open";
  // The hook is a local object, so the shared registration has to be dropped before it goes out of
  // scope.
  Hook<IHighRevenueRvHook>::Reset();

  EXPECT_EQ(config.GetBubbleBreakHcPrice(*testing::MakeConfig("energy_1", "energy", 1)), 8);
  // An item that is not in the loot table has a price of 0.
  EXPECT_EQ(config.GetBubbleBreakHcPrice(*testing::MakeConfig("wood_0", "wood", 0)), 0);
}

}  // namespace
}  // namespace hollin
