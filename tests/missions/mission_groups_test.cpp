// Mission groups numbered in graph order, the game's custom mission properties as designers write them,
// and the condition node that holds back the missions after it until its group matches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/conditions_types.h"
#include "missions/graph/matchers_dependency_node.h"
#include "missions/missions_types.h"
#include "missions/model/mission_manager.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/service/mission_group_service.h"
#include "platform/engine/json.h"
#include "tests/conditions/conditions_fixture.h"
#include "tests/missions/missions_test_support.h"
#include "tests/missions/real_content_fixture.h"

namespace hollin {
namespace {

using testing::ConfigIds;
using testing::GraphBuilder;
using Ids = std::vector<std::string>;

void JoinGroup(MissionChain& chain, std::size_t index, const std::string& group) {
  chain.missionConfigs[index].AddCustomProperty(std::make_shared<MissionGroupProperties>(group));
}

class MissionGroups : public testing::GameServicesFixture {
 protected:
  void SetUp() override {
    GameServicesFixture::SetUp();
    RegisterMissionsTypes();
  }
  GraphBuilder build;
  MissionGroupService groups;
};

// entry -> a (a1 a2 a3) -> b (b1) ; entry -> c (c1). The walk reaches c before b, whatever the node list.
TEST_F(MissionGroups, AGroupIsNumberedInTheOrderTheGraphIsReached) {
  auto [graph, a, b, c] = build.ForkGraph("c", "c1");
  JoinGroup(*a.missionChain, 0, "bakery");
  JoinGroup(*a.missionChain, 1, "bakery");
  JoinGroup(*b.missionChain, 0, "bakery");
  JoinGroup(*c.missionChain, 0, "bakery");
  groups.BuildGroups(graph.GetMissionNodesBfs().ToVector());

  EXPECT_EQ(ConfigIds(groups.GetGroupMissions("bakery", -1)), (Ids{"a1", "a2", "c1", "b1"}));
  EXPECT_EQ(ConfigIds(groups.GetGroupMissions("bakery", 2)), (Ids{"a1", "a2"}));
  EXPECT_EQ(ConfigIds(groups.GetGroupMissions("bakery", 10)), (Ids{"a1", "a2", "c1"}));
  EXPECT_EQ(ConfigIds(groups.GetGroupMissions("bakery", 0)), Ids{});
  EXPECT_EQ(groups.GetGroupIndex(&b.missionChain->missionConfigs[0]), 3);
  EXPECT_EQ(groups.GetGroupMissionCount(&c.missionChain->missionConfigs[0]), 4);
  EXPECT_EQ(groups.GetGroupMissionCount("bakery"), 4);

  // No group property, null, an unknown group, and a grouped config the graph does not hold.
  const MissionConfig* ungrouped = &a.missionChain->missionConfigs[2];
  EXPECT_EQ(groups.GetGroupIndex(ungrouped), -1);
  EXPECT_EQ(groups.GetGroupMissionCount(ungrouped), -1);
  EXPECT_EQ(groups.GetGroupIndex(nullptr), -1);
  EXPECT_EQ(groups.GetGroupMissionCount(static_cast<const MissionConfig*>(nullptr)), -1);
  EXPECT_EQ(groups.GetGroupMissionCount("mill"), -1);
  EXPECT_TRUE(groups.GetGroupMissions("mill", -1).empty());
  MissionConfig stranger;
  stranger.AddCustomProperty(std::make_shared<MissionGroupProperties>("bakery"));
  EXPECT_EQ(groups.GetGroupIndex(&stranger), -1);
}

class MissionGroupsContent : public testing::RealContentFixture {};

TEST_F(MissionGroupsContent, TheBakeryIsBuiltInThreeStepsAndThePropertiesReadFromAChain) {
  MissionGroupService groups;
  groups.BuildGroups(Graph().GetMissionNodesBfs().ToVector());
  EXPECT_EQ(ConfigIds(groups.GetGroupMissions("bakery", -1)), (Ids{"intro_01", "intro_02", "orchard_03"}));

  const auto config = platform::json::FromValue<MissionConfig>(platform::json::Value::parse(R"({
      "id": "m", "customMissionProperties": [
        {"$type": "MissionMainLocaOverrideProperty", "title": "t_key", "description": "d_key"},
        {"$type": "MissionDecoProperties", "decoTemplate": {"$prefab": "BakeryDeco"}, "overlay": true},
        {"$type": "MissionPfxProperties", "missionCompletionPfx": {"$prefab": "Sparkle"}},
        {"$type": "EmptyMissionColorProperties", "backgroundColor": {"$asset": "CannotAffordFontColor"}}]})"));
  const auto* texts = config.GetCustomProperty<MissionMainLocaOverrideProperty>();
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(texts->Title(), "t_key");
  EXPECT_EQ(texts->Description(), "d_key");
  const auto* deco = config.GetCustomProperty<MissionDecoProperties>();
  ASSERT_NE(deco, nullptr);
  EXPECT_EQ(deco->DecoTemplate().name, "BakeryDeco");
  EXPECT_TRUE(deco->Overlay());
  const auto* pfx = config.GetCustomProperty<MissionPfxProperties>();
  ASSERT_NE(pfx, nullptr);
  EXPECT_EQ(pfx->MissionCompletionPfx().name, "Sparkle");
  EXPECT_FLOAT_EQ(pfx->MissionCompletionScale(), 1);
  const auto* colors = config.GetCustomProperty<EmptyMissionColorProperties>();
  ASSERT_NE(colors, nullptr);
  // #E5533D, and white for the colour the designer left out.
  EXPECT_NEAR(colors->BackgroundColor().r, 0xE5 / 255.0f, 1e-3f);
  EXPECT_NEAR(colors->BackgroundColor().b, 0x3D / 255.0f, 1e-3f);
  EXPECT_EQ(colors->IconColor(), platform::Color::white());
}

class ConditionNodes : public testing::ConditionsFixture {
 protected:
  void SetUp() override {
    ConditionsFixture::SetUp();
    RegisterMissionsTypes();
  }
  GraphBuilder build;
  MissionGameData record;
};

// entry -> a (a1 a2 a3) -> b (b1) <- opening (a date range) ; entry -> c (c1). b waits for a and its
// condition.
TEST_F(ConditionNodes, AConditionHoldsBackItsSuccessorsUntilItsGroupMatches) {
  SetNow(testing::Utc(2026, 3, 1, 12));
  auto [graph, a, b, c] = build.ForkGraph("c", "c1");
  auto& opening = graph.AddNode<MatchersDependencyNode>("opening");
  GraphBuilder::Link(opening, b);
  opening.groupMatcher.matchers.push_back(testing::MakeRange("03/02/2026 00:00:00", "03/09/2026 00:00:00"));

  testing::CompletingProvider provider;
  provider.fake.completed = {"a1", "a2", "a3"};
  MissionManager manager(graph, record, provider);
  auto active = [&] {
    Ids ids;
    for (const auto& mission : manager.Missions()) ids.push_back(mission->Id());
    return ids;
  };
  manager.RefreshActiveMissions();
  EXPECT_EQ(active(), Ids{"c1"});

  // The range opens; nothing changes until the next refresh asks the group again.
  SetNow(testing::Utc(2026, 3, 2, 1));
  EXPECT_EQ(active(), Ids{"c1"});
  manager.RefreshActiveMissions();
  EXPECT_EQ(active(), (Ids{"c1", "b1"}));

  // A node read from a graph file without a group has an empty one, which holds nothing back.
  auto& free = graph.AddNode<MatchersDependencyNode>("free");
  platform::json::FromJsonOverwrite(R"({"id": "free"})", free);
  EXPECT_TRUE(free.IsMeetingRequirement(provider.fake));
  graph.Dispose();
}

}  // namespace
}  // namespace hollin
