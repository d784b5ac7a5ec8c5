#include "missions/missions_types.h"

#include "missions/configs/mission_chain.h"
#include "missions/graph/mission_graph.h"
#include "missions/graph/mission_nodes.h"
#include "missions/model/i_custom_mission_properties.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/item_reward.h"
#include "missions/toggles/toggling_step.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"

namespace hollin {

namespace {

void RegisterAll() {
  using platform::ConfigsCollection;
  using platform::PolyRegistry;

  auto& objectives = PolyRegistry<IMissionObjective>::Get();
  objectives.Register<EmptyMissionObjective>("EmptyMissionObjective");
  objectives.Register<ItemMissionObjective>("ItemMissionObjective");
  objectives.Register<LevelMissionObjective>("LevelMissionObjective");
  objectives.Register<CurrencyMissionObjective>("CurrencyMissionObjective");

  auto& rewards = PolyRegistry<IReward>::Get();
  rewards.Register<ItemReward>("ItemReward");
  rewards.Register<CurrencyReward>("CurrencyReward");

  PolyRegistry<ICustomMissionProperties>::Get().Register<MissionGroupProperties>("MissionGroupProperties");

  auto& nodes = PolyRegistry<platform::graph::Node>::Get();
  nodes.Register<MissionNode>("MissionNode");
  nodes.Register<MissionSubGraphNode>("MissionSubGraphNode");
  nodes.Register<EntryNode>("EntryNode");
  nodes.Register<ExitNode>("ExitNode");

  ConfigsCollection::RegisterType<MissionGraph>("MissionGraph");
  ConfigsCollection::RegisterType<MissionChain>("MissionChain");
  ConfigsCollection::RegisterType<TogglingStep>("TogglingStep");
  ConfigsCollection::RegisterType<StateToggleContainerConfig>("StateToggleContainerConfig");
}

}  // namespace

void RegisterMissionsTypes() {
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}

}  // namespace hollin
