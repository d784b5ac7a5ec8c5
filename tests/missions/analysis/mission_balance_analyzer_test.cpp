// The balance report over mission nodes: one line per item objective, flags, and the summary line.

#include "missions/analysis/mission_balance_analyzer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "merge_engine/configs/merge_item_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "platform/testing/engine_fixture.h"
#include "tests/missions/analysis/test_item_registry.h"

namespace hollin {
namespace {

using platform::LogType;

// One graph with one node and one chain, to which a test adds missions before it asks for a
// report. The node keeps a pointer to chain_, so missions appended after SetUp are seen through
// it.
class MissionBalanceAnalyzerTest : public platform::testing::EngineFixture {
 protected:
  // Sets up the prices the tests count on. axe_0 gives one wood_0 per energy, so wood_0 to wood_3
  // cost 1, 2, 4 and 8. Apples come from an automatic generator and cost nothing, and stone has no
  // generator until a test adds one.
  void SetUp() override {
    EngineFixture::SetUp();
    for (int tier = 0; tier < 4; ++tier) Item("wood_" + std::to_string(tier), "wood", tier);
    Item("apple_0", "apple", 0);
    Item("stone_0", "stone", 0);
    // Item has already put the config in the registry, which holds its address, so a field set on
    // the returned reference still counts.
    Item("axe_0", "axe", 0).sequenceDefinition = "wood_0:1";
    Item("tree_0", "tree", 0).autoGeneratorSequenceDefinition = "apple_0:1";
    graph_.set_name("g");
    // The chain and node names set here reappear in the text that Line expects.
    chain_.set_name("orchard_chain");
    node_ = &graph_.AddNode<MissionNode>("orchard");
    node_->missionChain = &chain_;
  }

  MergeItemConfig& Item(const std::string& id, const std::string& family, int tier) {
    return items_.Item(id, family, tier);
  }
  MergeItemConfig* Find(const std::string& id) { return items_.Find(id); }

  // A mission paying `xp` (none when 0) for one item objective per list of (template id, amount).
  void Mission(const std::string& id, int xp,
               const std::vector<std::vector<std::pair<std::string, int>>>& objectives) {
    MissionConfig config;
    config.id = id;
    for (const auto& items : objectives) {
      auto objective = std::make_shared<ItemMissionObjective>();
      for (const auto& [templateId, amount] : items) {
        // An id that was never added gives a null entry here, which is how a test builds an
        // objective with a missing item. The amount is pushed all the same, so both lists keep
        // matching positions.
        objective->objectives.push_back(Find(templateId));
        objective->amounts.push_back(amount);
      }
      config.missionObjectives.push_back(objective);
    }
    // Paid by each mission, so a report that counted other currencies as xp would show 50 too
    // many.
    auto soft = std::make_shared<CurrencyReward>();
    soft->currencyId = "SoftCurrency";
    soft->amount = 50;
    config.rewards.push_back(soft);
    // With 0 there is no Xp reward at all, rather than one that pays 0.
    if (xp > 0) {
      auto reward = std::make_shared<CurrencyReward>();
      reward->currencyId = "Xp";
      reward->amount = xp;
      config.rewards.push_back(reward);
    }
    chain_.missionConfigs.push_back(std::move(config));
  }

  // Returns what a single LogMissionInfo call writes, in order and with the log type, so severity
  // is compared too. Clearing first keeps out lines from the constructor or an earlier report.
  std::vector<std::pair<LogType, std::string>> Report(MissionBalanceAnalyzer& analyzer) {
    ClearLogs();
    analyzer.LogMissionInfo();
    std::vector<std::pair<LogType, std::string>> lines;
    for (const auto& entry : logs()) lines.emplace_back(entry.type, entry.message);
    return lines;
  }

  // The part that the mission lines share; flags go in front of it and the values behind.
  static std::string Line(const std::string& id, const std::string& values) {
    return "ID: <color=#00FF00>" + id +
           "</color>, Node/Chain: <color=#008080>orchard</color>/<color=#FF00FF>orchard_chain</color>, " +
           values;
  }

  testing::TestItemRegistry items_;
  const MergeItemsRegistry& registry_ = items_.registry;
  MissionGraph graph_;
  MissionChain chain_;
  // Points at the node added to graph_; null until SetUp has run.
  MissionNode* node_ = nullptr;
};

// Six missions give seven lines, as two_objectives gets one per objective. Its lines carry a
// running total: wood_1 costs 2, then wood_2 adds 4 to make 6, both against the same 1 xp. In the
// summary the mission counts once.
TEST_F(MissionBalanceAnalyzerTest, ReportsEveryItemObjectiveWithItsFlagsAndTheSummary) {
  Mission("paid_enough", 1, {{{"wood_2", 1}}});                      // 4 energy for 1 xp
  Mission("underpaid", 1, {{{"wood_3", 1}}});                        // 8 energy for 1 xp
  Mission("no_xp", 0, {{{"wood_2", 1}}});                            // 4 energy for nothing
  Mission("free_apples", 0, {{{"apple_0", 3}}});                     // automatic output only
  Mission("no_generator", 0, {{{"stone_0", 2}}});                    // nothing makes stone
  Mission("two_objectives", 1, {{{"wood_1", 1}}, {{"wood_2", 1}}});  // the second line prices both
  // The 4 is the highest energy per xp that still passes: paid_enough sits exactly on it and is
  // not flagged, while 8, 6 and 4 / 0 are over it. Those are the 3 imbalanced missions of the
  // summary. With 0 energy and 0 xp the ratio is NaN, which is not flagged.
  MissionBalanceAnalyzer analyzer(registry_, true, false, 4, {node_}, {});

  const std::vector<std::pair<LogType, std::string>> expected = {
      {LogType::Log, Line("paid_enough",
                          "XP: <color=#00FFFF>1</color>, Energy: <color=#00FFFF>4</color>, Ratio: "
                          "<color=#00FF00>1 / 4</color>")},
      {LogType::Warning, "<color=#FFFF00>[IMBALANCED]</color>  " +
                             Line("underpaid",
                                  "XP: <color=#00FFFF>1</color>, Energy: <color=#00FFFF>8</color>, Ratio: "
                                  "<color=#00FF00>1 / 8</color>")},
      {LogType::Warning,
       "<color=#FFFF00>[IMBALANCED]</color> <color=#FF0000>[ZERO_VALUE]</color> " +
           Line("no_xp",
                "XP: <color=#FF0000>0</color>, Energy: <color=#FF0000>4</color>, Ratio: <color=#00FF00>1 / "
                "Infinity</color>")},
      // Free output leaves no energy and no surplus, so the mission also reads as without generator.
      {LogType::Log, "<color=#00FFFF>[AUTO-GENERATOR]</color> <color=#00FFFF>[NO-GENERATOR]</color> " +
                         Line("free_apples",
                              "XP: <color=#FF0000>0</color>, Energy: <color=#FF0000>0</color>, Ratio: "
                              "<color=#00FF00>1 / NaN</color>")},
      {LogType::Log, "<color=#00FFFF>[NO-GENERATOR]</color> " +
                         Line("no_generator",
                              "XP: <color=#FF0000>0</color>, Energy: <color=#FF0000>0</color>, Ratio: "
                              "<color=#00FF00>1 / NaN</color>")},
      {LogType::Log, Line("two_objectives",
                          "XP: <color=#00FFFF>1</color>, Energy: <color=#00FFFF>2</color>, Ratio: "
                          "<color=#00FF00>1 / 2</color>")},
      {LogType::Warning, "<color=#FFFF00>[IMBALANCED]</color>  " +
                             Line("two_objectives",
                                  "XP: <color=#00FFFF>1</color>, Energy: <color=#00FFFF>6</color>, Ratio: "
                                  "<color=#00FF00>1 / 6</color>")},
      {LogType::Log,
       "A total of <color=#00FFFF>6</color> missions were found. <color=#FFFF00>3</color> of them were found "
       "to be "
       "imbalanced. "},
  };
  EXPECT_EQ(Report(analyzer), expected);

  // The threshold and the quiet mode come from the settings of the next run.
  analyzer.UpdateValues(false, true, 8, {node_});
  // At a limit of 8, underpaid sits exactly on it and two_objectives is below it with 6, so no_xp
  // with its infinite ratio is the one left. Quiet mode drops the lines of balanced missions, but
  // the summary still counts all six.
  const std::vector<std::pair<LogType, std::string>> quiet = {
      expected[2],
      {LogType::Log,
       "A total of <color=#00FFFF>6</color> missions were found. <color=#FFFF00>1</color> of them were found "
       "to be "
       "imbalanced. "},
  };
  // Same analyzer as before: the totals of 6 and 1 show that counting starts again with each run.
  EXPECT_EQ(Report(analyzer), quiet);
}

// One missing item spoils the whole mission: wood_1 has a generator, yet no energy or ratio is
// reported. The error lists the family of the item that does exist. Quiet mode does not hold the
// error back.
TEST_F(MissionBalanceAnalyzerTest, AnObjectiveNamingAMissingItemCannotBeAnalysedAndIsCounted) {
  Mission("lost_item", 3, {{{"wood_1", 2}, {"gone", 1}}});
  // The null entry among the nodes must be skipped without a log line of its own or a change to
  // the counts.
  MissionBalanceAnalyzer analyzer(registry_, false, true, 4, {node_, nullptr}, {});

  const std::vector<std::pair<LogType, std::string>> expected = {
      {LogType::Error,
       "<color=#FF0000>[CANNOT_ANALYZE]</color> Can't analyze the mission <color=#00FF00>lost_item</color>. "
       "Probably "
       "there are not generators for the required mission items (<color=#FF0000>wood</color>)."},
      {LogType::Log,
       "A total of <color=#00FFFF>1</color> missions were found. <color=#FF0000>1</color> could not be "
       "analyzed. "
       "<color=#00FFFF>0</color> of them were found to be imbalanced. "},
  };
  EXPECT_EQ(Report(analyzer), expected);
}

// These missions pay 1 xp, so without the pile the ratio is 0 / 1 = 0 and prints as 1 / 0. The NaN
// seen for other missions needs 0 xp as well.
TEST_F(MissionBalanceAnalyzerTest, FiniteGeneratorsPriceMissionsOnlyWhenWhiteListed) {
  Item("stone_pile", "pile", 0).sequenceDefinition = "stone_0:1";
  // A limit of 2 draws is what makes the pile a finite generator, left out unless its family is
  // listed.
  Find("stone_pile")->drawAmount = "2";
  Mission("stones", 1, {{{"stone_0", 2}}});

  struct Case {
    std::vector<std::string> whiteList;
    std::string line;
  };
  // Listed: one stone per pass and 2 draws make 0.5 stone per energy, so 2 stones cost 4.
  const std::vector<Case> cases = {
      {{},
       "<color=#00FFFF>[NO-GENERATOR]</color> " +
           Line("stones",
                "XP: <color=#FF0000>1</color>, Energy: <color=#FF0000>0</color>, Ratio: <color=#00FF00>1 / "
                "0</color>")},
      {{"pile"},
       Line("stones",
            "XP: <color=#00FFFF>1</color>, Energy: <color=#00FFFF>4</color>, Ratio: <color=#00FF00>1 / "
            "4</color>")},
  };
  for (const Case& c : cases) {
    // The white list goes in through the constructor, so each case builds its own analyzer.
    MissionBalanceAnalyzer analyzer(registry_, false, false, 4, {node_}, c.whiteList);
    const auto lines = Report(analyzer);
    // One mission line and the summary. Any other count has to stop the test here, because
    // lines[0] is read next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, c.line);
  }
}

}  // namespace
}  // namespace hollin
