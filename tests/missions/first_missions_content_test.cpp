// The game's own mission content under content/ (not a fixture): the graphs load and keep every rule the
// content check knows, every text key has its English text, and a save's ids give the answers a player
// expects, also in a second run after the services were disposed as the game's reload does.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "economy/currency/currencies_config.h"
#include "merge_engine/configs/merge_items_registry.h"
#include "missions/graph/mission_content_check.h"
#include "missions/graph/mission_graph.h"
#include "missions/toggles/toggling_step.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "tests/missions/missions_test_support.h"
#include "tests/missions/real_content_fixture.h"
#include "ui/xp/player_xp_service.h"

namespace hollin {
namespace {

using testing::ConfigIds;
using testing::NodeIds;
using Ids = std::vector<std::string>;

class FirstMissionsContent : public testing::RealContentFixture {
 protected:
  std::set<std::string> CurrencyIds() {
    std::set<std::string> ids;
    for (const CurrencySetup& setup : configs_->Load<CurrenciesConfig>().currenciesSetup.currencyConfigs)
      ids.insert(setup.id);
    return ids;
  }
};

TEST_F(FirstMissionsContent, TheGraphsKeepEveryContentRule) {
  MissionGraph& graph = Graph();
  const MergeItemsRegistry& items = configs_->Load<MergeItemsRegistry>("ItemsRegistry");
  const MissionContentReport report = MissionContentCheck::Check(graph, items, CurrencyIds());
  EXPECT_EQ(report.errors, Ids{});
  EXPECT_EQ(report.warnings, Ids{});
  ASSERT_TRUE(configs_->Has<MissionGraph>("MarketGraph"));
  EXPECT_NO_THROW(graph.PrepareForRun());

  // The simple item missions come first; the market waits for both the orchard and the workshop. The
  // welcome story starts beside the intro and the orchard's story follows the orchard; neither holds
  // anything back.
  EXPECT_EQ(NodeIds(graph.GetMissionNodesBfs()),
            (Ids{"intro", "story_welcome", "orchard", "workshop", "market_chain", "story_orchard"}));
  EXPECT_EQ(NodeIds(graph.GetFinalMissionNodes()), (Ids{"story_welcome", "story_orchard", "market_chain"}));
  testing::FakeMissionsProvider provider;
  provider.completed = {"story_welcome", "intro_01",   "intro_02",  "intro_03",
                        "orchard_01",    "orchard_02", "orchard_03"};
  EXPECT_EQ(ConfigIds(graph.GetAvailableMissions(provider)), (Ids{"workshop_01", "story_orchard"}));
  provider.completed.insert({"story_orchard", "workshop_01", "workshop_02", "workshop_03"});
  // The market also waits for the player's level 5 (saved 4).
  PlayerXpService& xp = Services::Register<PlayerXpService>();
  xp.SetLevel(3);
  EXPECT_EQ(ConfigIds(graph.GetAvailableMissions(provider)), Ids{});
  xp.SetLevel(4);
  EXPECT_EQ(ConfigIds(graph.GetAvailableMissions(provider)), Ids{"market_01"});
}

TEST_F(FirstMissionsContent, EveryMissionTextHasItsEnglishText) {
  std::ifstream file(std::string(HOLLIN_SOURCE_DIR) + "/content/resources/Localization/English.json");
  std::stringstream text;
  text << file.rdbuf();
  std::set<std::string> keys;
  const platform::json::Value table = platform::json::detail::ParseText(text.str());
  for (const auto& entry : table["localization"]) {
    keys.insert(entry["key"].get<std::string>());
  }
  MissionGraph& graph = Graph();
  int missions = 0;
  for (AMissionNode* node : graph.GetMissionNodes()) {
    for (const IMissionConfig* config : node->MissionConfigs()) {
      // Stories have no title or description of their own.
      const auto* item = dynamic_cast<const MissionConfig*>(config);
      if (item == nullptr) continue;
      const MissionConfig& mission = *item;
      ++missions;
      EXPECT_EQ(mission.missionTitle, "mission_" + mission.id + "_title");
      EXPECT_EQ(mission.missionDesc, "mission_" + mission.id + "_desc");
      EXPECT_TRUE(keys.count(mission.missionTitle)) << mission.missionTitle;
      EXPECT_TRUE(keys.count(mission.missionDesc)) << mission.missionDesc;
      EXPECT_EQ(mission.sprite.name, "mission_" + mission.id);
    }
  }
  EXPECT_EQ(missions, 11);
}

TEST_F(FirstMissionsContent, ASavesIdsGiveTheSameAnswersInASecondRun) {
  for (int run = 0; run < 2; ++run) {
    MissionGraph& graph = Graph();
    EXPECT_EQ(ConfigIds(graph.GetPredecessorMissions({"intro_02"}, {})), Ids{"intro_01"}) << "run " << run;
    testing::FakeMissionsProvider provider;
    provider.completed = {"intro_01", "story_welcome"};
    EXPECT_EQ(ConfigIds(graph.GetAvailableMissions(provider)), Ids{"intro_02"}) << "run " << run;
    EXPECT_EQ(graph.GetMissionConfigById("market_02")->Id(), "market_02");
    // The reload disposes every service and the config cache; the collection stays loaded.
    Services::Clear();
    configs_ = &StartService<ConfigService>();
  }
}

TEST_F(FirstMissionsContent, AStepReadThroughTheConfigServiceIsNotItsSitesStep) {
  const auto* original =
      dynamic_cast<const TogglingStep*>(platform::ConfigsCollection::Get().FindByName("bakery_01_cleared"));
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(MissionContentCheck::CheckTogglingStep(*original), Ids{});
  const TogglingStep& copy = configs_->Load<TogglingStep>("bakery_01_cleared");
  const Ids problems = MissionContentCheck::CheckTogglingStep(copy);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("BakerySite"), std::string::npos) << problems[0];
}

TEST_F(FirstMissionsContent, AMalformedGraphFileNamesTheNode) {
  const char* cases[][2] = {
      {R"({"nodes": [{"$type": "ChainNode", "id": "intro"}]})", "unknown type 'ChainNode'"},
      {R"({"nodes": [{"$type": "MissionNode", "id": "intro", "ports": {"unlocks": [{"node": "orchard",
          "port": "dependencies"}]}}]})",
       "unknown node 'orchard'"},
      {R"({"nodes": [{"$type": "EntryNode", "id": "start", "ports": {"unlocks": []}}]})",
       "no port 'unlocks'"},
  };
  for (const auto& [text, expected] : cases) {
    MissionGraph graph;
    try {
      platform::json::FromJsonOverwrite(text, graph);
      ADD_FAILURE() << "read: " << text;
    } catch (const platform::json::JsonError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(expected), std::string::npos) << message;
      EXPECT_TRUE(message.find("intro") != std::string::npos || message.find("start") != std::string::npos)
          << message;
    }
  }
}

}  // namespace
}  // namespace hollin
