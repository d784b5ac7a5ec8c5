// The generator table and the energy prices drawn from it.

#include "missions/analysis/graph_analytics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "merge_engine/configs/properties/reward_custom_property.h"
#include "platform/testing/engine_fixture.h"
#include "tests/missions/analysis/test_item_registry.h"

namespace hollin {
namespace {

using platform::LogType;

// GoogleTest makes a new fixture for each test, so a test starts without items, fills the registry
// through Item, Tap and Auto, and then constructs a GraphAnalytics. The items have to be in place
// first, because the generator table and the content errors come out of that constructor.
class GraphAnalyticsTest : public platform::testing::EngineFixture {
 protected:
  MergeItemConfig& Item(const std::string& id, const std::string& family, int tier) {
    return items_.Item(id, family, tier);
  }
  MergeItemConfig& Tap(const std::string& id, const std::string& family, int tier,
                       const std::string& sequence, const std::string& drawAmount = "") {
    return items_.Tap(id, family, tier, sequence, drawAmount);
  }
  MergeItemConfig& Auto(const std::string& id, const std::string& family, int tier,
                        const std::string& sequence) {
    return items_.Auto(id, family, tier, sequence);
  }
  // Families a, b, d at tier 0 and c at tier 1.
  void PlainItems() {
    Item("a_0", "a", 0);
    Item("b_0", "b", 0);
    Item("c_1", "c", 1);
    Item("d_0", "d", 0);
  }

  // Keeps the logged order, so tests can compare whole lists or index into them. Filtering by type
  // keeps content errors apart from the generator lines.
  std::vector<std::string> LoggedLines(LogType type) const {
    std::vector<std::string> lines;
    for (const auto& entry : logs()) {
      if (entry.type == type) lines.push_back(entry.message);
    }
    return lines;
  }

  testing::TestItemRegistry items_;
  // Refers into items_, so it has to be declared after it. Items added later show up through it as
  // well.
  const MergeItemsRegistry& registry_ = items_.registry;
};

// An item is worth 2 to the power of its tier, shared out over the draws: apple_1 alone gives
// tree_0 a yield of 2 / 1 = 2. The white list changes which finite generators get a line, but not
// the two errors, so both cases expect the same pair.
TEST_F(GraphAnalyticsTest, RecordsEachSequenceAsTierWorthPerEnergyAndReportsContentErrors) {
  // Gives wood_0, wood_1 and wood_2, worth 1, 2 and 4.
  for (int tier = 0; tier < 3; ++tier) Item("wood_" + std::to_string(tier), "wood", tier);
  Item("coin_0", "coin", 0);
  Item("apple_1", "apple", 1);
  // 1 × 1 + 2 × 2 worth over 4 draws; the unknown id is reported and adds nothing but its draw.
  Tap("axe_0", "axe", 0, "(wood_0:1,wood_1:2):1,ghost:1");
  // A finite generator: left out unless its family is listed.
  Tap("chest_0", "chest", 0, "coin_0:1", "5");
  // Two items share a pass: the coin gives 1 / 2 = 0.5 and wood_2 gives 4 / 2 = 2. chest_0 has a
  // single item, so there the 5 draws divide: 1 / 5 = 0.2.
  Tap("chest_1", "chest", 1, "coin_0:1,wood_2:1", "5");
  // Reward boxes are no generators.
  Tap("box_0", "box", 0, "wood_2:1").AddCustomProperty<RewardCustomProperty>();
  Auto("tree_0", "tree", 0, "apple_1:1");
  // No amount follows the colon. This must raise an error that names broken_0, and the item must
  // not get a line in the table.
  Tap("broken_0", "broken", 0, "wood_0:");

  struct Case {
    std::vector<std::string> whiteList;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {{},
       {" <color=#00FF00>axe_0</color> 1 energy: <color=#00FFFF>wood</color>=>1.25",
        "<color=#FF00FF>[AUTO-GENERATOR] </color> <color=#00FF00>tree_0</color> 1 energy: "
        "<color=#00FFFF>apple</color>=>2"}},
      // One item per pass: the draw amount divides; two items: the pass does.
      {{"chest"},
       {" <color=#00FF00>axe_0</color> 1 energy: <color=#00FFFF>wood</color>=>1.25",
        " <color=#00FF00>chest_0</color> 1 energy: <color=#00FFFF>coin</color>=>0.2",
        " <color=#00FF00>chest_1</color> 1 energy: <color=#00FFFF>coin</color>=>0.5 "
        "<color=#00FFFF>wood</color>=>2",
        "<color=#FF00FF>[AUTO-GENERATOR] </color> <color=#00FF00>tree_0</color> 1 energy: "
        "<color=#00FFFF>apple</color>=>2"}},
  };
  for (const Case& c : cases) {
    // Drops what the previous case logged, so that the two errors counted below come from this
    // constructor.
    ClearLogs();
    GraphAnalytics analytics(registry_, c.whiteList);
    const auto errors = LoggedLines(LogType::Error);
    // Stops the test when the count is off, since the next lines index into the list. axe_0 was
    // added before broken_0 and is reported first.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "axe_0 is generating an item that does not exist: ghost");
    EXPECT_NE(errors[1].find("broken_0"), std::string::npos) << errors[1];
    // Without this, plain log lines written during construction could mix with the table.
    ClearLogs();
    analytics.LogGeneratorsInfo();
    EXPECT_EQ(LoggedLines(LogType::Log), c.lines);
  }
}

// Four generators yield a. The two pairs cover two families each and beat single_low in spite of
// its tier 0; between the pairs, tier 1 beats tier 3.
TEST_F(GraphAnalyticsTest, PicksTheGeneratorCoveringMostFamiliesThenTheLowestTier) {
  PlainItems();
  Tap("single_high", "g", 2, "a_0:1");
  Tap("pair_high", "g", 3, "a_0:1,c_1:1");
  Tap("pair_low", "g", 1, "a_0:1,b_0:1");
  Tap("single_low", "g", 0, "a_0:1");
  Tap("c_only", "g", 0, "c_1:1");
  Auto("d_auto", "g", 0, "d_0:1");
  GraphAnalytics analytics(registry_, {});

  const GenerationInfo* forA = analytics.GetGenerationInfoForFamily("a");
  ASSERT_NE(forA, nullptr);
  // Index 2 is pair_low because the table keeps registration order and leaves plain items out.
  // Comparing addresses also shows that the lookup returns a pointer into the table, not a copy.
  EXPECT_EQ(forA, &analytics.generatorsInfo()[2].second[0]) << "pair_low: two families, tier 1";
  EXPECT_EQ(analytics.GetGenerationInfoForFamily("none"), nullptr);

  // pair_low spends two draws on one a_0 and one b_0, so a gets 1 / 2. Automatic output costs
  // nothing, hence 0 for d, and a family without a generator falls back to 1.
  EXPECT_FLOAT_EQ(analytics.GetEnergyModifierForFamily("a"), 0.5f);
  EXPECT_FLOAT_EQ(analytics.GetEnergyModifierForFamily("d"), 0.0f);
  EXPECT_FLOAT_EQ(analytics.GetEnergyModifierForFamily("none"), 1.0f);

  auto ids = [](const std::vector<ItemConfigPtr>& generators) {
    std::vector<std::string> out;
    for (const auto& generator : generators) out.push_back(generator->TemplateId());
    return out;
  };
  // The flag picks between tapped and automatic generators. The result keeps registration order,
  // so pair_high at tier 3 stands before c_only at tier 0.
  EXPECT_EQ(ids(analytics.GetGeneratorsForFamily("c", false)),
            (std::vector<std::string>{"pair_high", "c_only"}));
  EXPECT_TRUE(analytics.GetGeneratorsForFamily("c", true).empty());
  EXPECT_EQ(ids(analytics.GetGeneratorsForFamily("d", true)), (std::vector<std::string>{"d_auto"}));
}

TEST_F(GraphAnalyticsTest, PricesAmountsWithTheChosenGeneratorsAndCountsTheSurplus) {
  PlainItems();
  Tap("both", "g", 0, "a_0:1");
  Tap("pair", "g", 0, "(a_0:1,b_0:1):1");
  // c_1 is worth 2, so 5 c need 2.5 energy and 7 c need 3.5. Both halves go to the even neighbour,
  // 2 and 4, and the reported surplus stays 0 either way.
  Tap("doubles", "g", 0, "c_1:1");
  Auto("free", "g", 0, "d_0:1");
  // "pair" yields 0.5 of a and of b per energy and, covering two families, wins over "both".
  GraphAnalytics analytics(registry_, {});

  struct Case {
    const char* name;
    GraphAnalytics::FamilyAmounts amounts;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"one of two families asked: the other is surplus",
       {{"a", 2}},
       "energy needed 4| family a surplus: 0 family b surplus: 2"},
      {"both families from one generator",
       {{"a", 2}, {"b", 3}},
       "energy needed 6| family a surplus: 1 family b surplus: 0"},
      {"2.5 energy rounds to even", {{"c", 5}}, "energy needed 2| family c surplus: 0"},
      {"3.5 energy rounds to even", {{"c", 7}}, "energy needed 4| family c surplus: 0"},
      {"automatic output is free", {{"d", 9}}, "energy needed 0| family d surplus: 0"},
      {"no generator: the ask is dropped", {{"x", 9}}, "energy needed 0| family x surplus: 0"},
      {"nothing asked", {{"a", 0}}, "energy needed 0| family a surplus: 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(analytics.Analyze(c.amounts, true).ToString(), c.expected) << c.name;
  }
}

// A tier 1 item is worth 2 and takes one of the two draws, so a and b both come at 2 / 2 = 1 per
// energy. Four a then cost 4 energy, which also brings 4 b.
TEST_F(GraphAnalyticsTest, TwoFamiliesAtOneEachAskedForFourOfOneCostFourAndLeaveFourOfTheOther) {
  Item("a_1", "a", 1);
  Item("b_1", "b", 1);
  Tap("pair", "g", 0, "a_1:1,b_1:1");
  GraphAnalytics analytics(registry_, {});
  ASSERT_EQ(analytics.generatorsInfo().size(), 1u);
  EXPECT_EQ(analytics.generatorsInfo()[0].second[0].ToString(),
            "1 energy: <color=#00FFFF>a</color>=>1 <color=#00FFFF>b</color>=>1");

  const AnalyticsResults results = analytics.Analyze({{"a", 4}}, false);
  EXPECT_EQ(results.energyNeeded, 4);
  EXPECT_EQ(results.familyBalance.at("a"), 0);
  EXPECT_EQ(results.familyBalance.at("b"), 4);
}

// A generator config of another class than the registry's assets, as a replacement may bring.
class ForeignGenerator : public IItemConfig, public IGeneratorItemConfig {
 public:
  // The accessors that return references hand out the members below, so a caller may use them only
  // while this object lives.
  const std::string& TemplateId() const override { return id; }
  const std::string& Family() const override { return family; }
  int Tier() const override { return 0; }
  const platform::SpriteReference& ItemSprite() const override { return sprite; }
  const CustomItemProperties& CustomProperties() const override { return properties; }
  const std::string& SequenceDefinition() const override { return sequence; }
  int DrawAmount() const override { return 0; }
  const std::string& SequenceSubModuleId() const override { return sequence; }

  // Same id as the config it replaces, with a well-formed sequence, so that the class is what gets
  // it left out.
  std::string id = "axe_0";
  std::string family = "axe";
  std::string sequence = "wood_0:1";
  platform::SpriteReference sprite;
  CustomItemProperties properties;
};

TEST_F(GraphAnalyticsTest, AGeneratorOfAnotherConfigClassIsReportedAndLeftOut) {
  Item("wood_0", "wood", 0);
  Tap("axe_0", "axe", 0, "wood_0:1");
  Tap("saw_0", "saw", 0, "wood_0:1");
  // Has to happen before the analytics is built, since the constructor reads the registry. saw_0
  // keeps its registered config and shows that one rejected generator does not stop the rest.
  items_.registry.OverrideConfig("axe_0", std::make_shared<ForeignGenerator>());

  GraphAnalytics analytics(registry_, {});
  // The whole error list is compared, so the rejection must be logged exactly once.
  EXPECT_EQ(loggedErrors(), std::vector<std::string>{"items should be of type ScriptableItemConfig"});
  ASSERT_EQ(analytics.generatorsInfo().size(), 1u);
  EXPECT_EQ(analytics.generatorsInfo()[0].first->TemplateId(), "saw_0");
}

}  // namespace
}  // namespace hollin
