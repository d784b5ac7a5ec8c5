/*
 * Binds type names to the C++ classes of the mission configs, so that data which names a kind can
 * be read into the right class. Two sorts of registry are filled: one PolyRegistry per base
 * interface, for objects held through that interface, and the ConfigsCollection for config assets.
 * All of it runs in a single pass started by RegisterMissionsTypes, and the daily missions and
 * story types join that pass through their own functions.
 */
#include "missions/missions_types.h"

#include "city/missions/city_mission_properties.h"
#include "liveops/missions/merge_event_house_upgrade_mission_property.h"
#include "missions/cards/mission_card_controllers_config.h"
#include "missions/citizens/citizen_config.h"
#include "missions/configs/mission_chain.h"
#include "missions/configs/skip_time_objective_cost_configuration.h"
#include "missions/daily/daily_missions_types.h"
#include "missions/graph/matchers_dependency_node.h"
#include "missions/graph/mission_graph.h"
#include "missions/graph/mission_nodes.h"
#include "missions/model/i_custom_mission_properties.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/objectives/time_mission_objective.h"
#include "missions/objectives/waiting_mission_objective.h"
#include "missions/pins/mission_pin_properties.h"
#include "missions/properties/character_speech_bubble.h"
#include "missions/properties/mission_custom_properties.h"
#include "missions/rewards/currency_reward.h"
#include "missions/rewards/energy_reward.h"
#include "missions/rewards/item_reward.h"
#include "missions/service/mission_timer_notification_action.h"
#include "missions/story/story_types.h"
#include "missions/templates/mission_text_list.h"
#include "missions/templates/missions_template_config.h"
#include "missions/templates/world_container_list.h"
#include "missions/toggles/animate_property_block_float.h"
#include "missions/toggles/local_move.h"
#include "missions/toggles/scale.h"
#include "missions/toggles/spawn.h"
#include "missions/toggles/toggling_step.h"
#include "missions/toggles/vertical_move.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"
#include "platform/engine/poly_registry.h"

namespace hollin {

namespace {

// The string in each row is the lookup key, separate from the C++ class name. When a class is
// renamed, its string has to stay, or data holding the old name no longer finds a class.
void RegisterAll() {
  using platform::ConfigsCollection;
  using platform::PolyRegistry;

  // Configs hold their objectives as IMissionObjective pointers, so the registered name is what
  // picks the concrete class. A new objective kind needs a row here besides its class.
  auto& objectives = PolyRegistry<IMissionObjective>::Get();
  objectives.Register<EmptyMissionObjective>("EmptyMissionObjective");
  objectives.Register<ItemMissionObjective>("ItemMissionObjective");
  objectives.Register<LevelMissionObjective>("LevelMissionObjective");
  objectives.Register<CurrencyMissionObjective>("CurrencyMissionObjective");
  objectives.Register<TimeMissionObjective>("TimeMissionObjective");
  objectives.Register<WaitingMissionObjective>("WaitingMissionObjective");

  // The local notification service creates its configured actions by name.
  PolyRegistry<INotificationAction>::Get().Register<MissionTimerNotificationAction>(
      "MissionTimerNotificationAction");

  // Rewards are likewise held through their interface. The three kinds here share the registry
  // with those that other features register.
  auto& rewards = PolyRegistry<IReward>::Get();
  rewards.Register<ItemReward>("ItemReward");
  rewards.Register<CurrencyReward>("CurrencyReward");
  rewards.Register<EnergyReward>("EnergyReward");

  // Missions look these up by concrete class, not by name. Mission::MainProgressionMission, for
  // example, asks for LandmarkMissionProperties and MergeEventHouseUpgradeMissionProperty, so a
  // config whose property could not be created would pass for a main progression mission.
  auto& properties = PolyRegistry<ICustomMissionProperties>::Get();
  properties.Register<MissionGroupProperties>("MissionGroupProperties");
  properties.Register<MissionMainLocaOverrideProperty>("MissionMainLocaOverrideProperty");
  properties.Register<MissionDecoProperties>("MissionDecoProperties");
  properties.Register<MissionPfxProperties>("MissionPfxProperties");
  properties.Register<EmptyMissionColorProperties>("EmptyMissionColorProperties");
  properties.Register<CharacterSpeechBubble>("CharacterSpeechBubble");
  // The town's and live operations' properties that missions read; their features fill them in.
  properties.Register<LandmarkMissionProperties>("LandmarkMissionProperties");
  properties.Register<AreaUnlockMissionProperties>("AreaUnlockMissionProperties");
  properties.Register<MergeEventHouseUpgradeMissionProperty>("MergeEventHouseUpgradeMissionProperty");
  properties.Register<MissionPinConfigProperties>("MissionPinConfigProperties");
  properties.Register<MissionPinCustomProperties>("MissionPinCustomProperties");

  // The base is the engine's general graph node and not a mission interface. These names therefore
  // share one registry with the nodes of any other graph kind and must not clash with them.
  auto& nodes = PolyRegistry<platform::graph::Node>::Get();
  nodes.Register<MissionNode>("MissionNode");
  nodes.Register<MissionSubGraphNode>("MissionSubGraphNode");
  nodes.Register<EntryNode>("EntryNode");
  nodes.Register<ExitNode>("ExitNode");
  nodes.Register<MatchersDependencyNode>("MatchersDependencyNode");

  // From here on whole asset classes are registered. RegisterType takes just the class and its
  // name, with no base interface, so there is no registry object to fetch first.
  ConfigsCollection::RegisterType<MissionGraph>("MissionGraph");
  ConfigsCollection::RegisterType<MissionChain>("MissionChain");
  ConfigsCollection::RegisterType<TogglingStep>("TogglingStep");
  ConfigsCollection::RegisterType<StateToggleContainerConfig>("StateToggleContainerConfig");
  ConfigsCollection::RegisterType<LandmarkConfig>("LandmarkConfig");
  ConfigsCollection::RegisterType<AreaConfig>("AreaConfig");
  ConfigsCollection::RegisterType<MergeEventConfigEntry>("MergeEventConfigEntry");
  ConfigsCollection::RegisterType<SkipTimeObjectiveCostConfiguration>("SkipTimeObjectiveCostConfiguration");
  ConfigsCollection::RegisterType<MissionCardControllersConfig>("MissionCardControllersConfig");
  ConfigsCollection::RegisterType<MissionPinPropertiesConfig>("MissionPinPropertiesConfig");
  ConfigsCollection::RegisterType<CitizenConfig>("CitizenConfig");
  ConfigsCollection::RegisterType<CitizenRegistryConfig>("CitizenRegistryConfig");
  ConfigsCollection::RegisterType<CitizenMissionDescriptionsConfig>("CitizenMissionDescriptionsConfig");
  // The chain tools' templates (hollin-missions); the game loads them with the chains that name them.
  ConfigsCollection::RegisterType<MissionsTemplateConfig>("MissionsTemplateConfig");
  ConfigsCollection::RegisterType<MissionTextList>("MissionTextList");
  ConfigsCollection::RegisterType<WorldContainerList>("WorldContainerList");
  // Called inside the pass, so the daily types are known by the time RegisterMissionsTypes
  // returns, and the app needs no separate call for them. The story types at the end work the same
  // way.
  RegisterDailyMissionsTypes();

  // Gizmos are picked by name behind IToggleAnimationGizmo and so need a PolyRegistry, while the
  // toggle classes after them are registered as config assets.
  auto& gizmos = PolyRegistry<IToggleAnimationGizmo>::Get();
  gizmos.Register<ToggleAnimationGizmoBox>("ToggleAnimationGizmoBox");
  gizmos.Register<ToggleAnimationGizmoCustom>("ToggleAnimationGizmoCustom");
  ConfigsCollection::RegisterType<LocalMove>("LocalMove");
  ConfigsCollection::RegisterType<Scale>("Scale");
  ConfigsCollection::RegisterType<VerticalMove>("VerticalMove");
  ConfigsCollection::RegisterType<Spawn>("Spawn");
  ConfigsCollection::RegisterType<AnimatePropertyBlockFloat>("AnimatePropertyBlockFloat");
  RegisterStoryTypes();
}

}  // namespace

void RegisterMissionsTypes() {
  // The comma expression runs RegisterAll and then yields true as the initial value. A
  // function-local static is initialized once, so later calls skip the work, and a concurrent
  // caller waits until the first has finished. If RegisterAll throws, the static stays
  // uninitialized and the next call starts again from the first row. Nothing inside RegisterAll
  // may call this function, because re-entering the initialization is undefined behavior.
  static const bool registered = (RegisterAll(), true);
  (void)registered;
}

}  // namespace hollin
