/*
 * Maps a mission to a card class and lends out a pooled card of that class. Create asks
 * GetMissionCardControllerType for the class, which rests on the first active objective, and uses
 * it as the key both for the pools map and for the template lookup in the config. A pool is built
 * the first time its class is asked for, around a parked copy of the template, and later calls
 * only spawn from it. Dispose empties the map, after which Create would build the pools again.
 */
#include "missions/cards/mission_card_controller_factory.h"

#include <string>
#include <vector>

#include "frame/configs/config_service.h"
#include "frame/log/log.h"
#include "missions/cards/a_mission_card_controller.h"
#include "missions/cards/background_mission_card_controller.h"
#include "missions/cards/icon_and_title_mission_card_controller.h"
#include "missions/cards/items_mission_card_controller.h"
#include "missions/cards/mission_card_controllers_config.h"
#include "missions/model/i_mission.h"
#include "missions/model/i_time_objective.h"
#include "missions/objectives/currency_mission_objective.h"
#include "missions/objectives/empty_mission_objective.h"
#include "missions/objectives/item_mission_objective.h"
#include "missions/objectives/level_mission_objective.h"
#include "missions/story/story_mission_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/transform.h"

namespace hollin {

MissionCardControllerPool::MissionCardControllerPool(const AMissionCardController& cardTemplate,
                                                     platform::Transform& parent)
    : pool_(1, 0, cardTemplate, &parent) {
  // The pool starts empty, so no card can be created before these handlers are attached. This one
  // captures the pool's address, which stays valid because the factory holds each pool by
  // unique_ptr and moves only the pointer.
  pool_.OnItemCreated.Add(
      platform::Event<AMissionCardController&>::Handler::FromLambda([this](AMissionCardController& card) {
        card.OnDespawn();
        card.OnCreated();
        card.BindPool(this);
      }));
  pool_.OnItemSpawned.Add(platform::Event<AMissionCardController&>::Handler::FromLambda(
      [](AMissionCardController& card) { card.OnSpawn(); }));
  pool_.OnItemDespawned.Add(platform::Event<AMissionCardController&>::Handler::FromLambda(
      [](AMissionCardController& card) { card.OnDespawn(); }));
}

AMissionCardController& MissionCardControllerPool::Spawn(platform::Transform* parent) {
  return pool_.SpawnItem(parent);
}

void MissionCardControllerPool::Despawn(AMissionCardController& card) {
  pool_.DespawnItem(card);
}

void MissionCardControllerPool::Dispose() {
  pool_.Dispose();
}

MissionCardControllerFactory::MissionCardControllerFactory(platform::Transform* root) : poolsRoot(root) {
  ConfigService* configs = ConfigService::TryGet();
  // Without a config service the config stays null, and Create then returns null for each mission.
  if (configs == nullptr) return;
  if (configs->Has<MissionCardControllersConfig>("MissionCardControllersConfig")) {
    missionCardsConfig = &configs->Load<MissionCardControllersConfig>();
  } else {
    Log::Error(
        "MissionCardControllerFactory: the configs hold no MissionCardControllersConfig; no mission card "
        "shows");
  }
}

// Fine after an explicit Dispose too: the map is empty by then and the loop has nothing to do.
MissionCardControllerFactory::~MissionCardControllerFactory() {
  Dispose();
}

// Later objectives have no say: a mission that asks for a level first and an item second gets the
// icon-and-title card. The order of the tests decides for an objective that fits several, so an
// item objective that is also a time objective stays with Items.
MissionCardKind MissionCardControllerFactory::GetMissionCardKind(const IMission& mission) {
  const std::vector<IMissionObjective*> objectives = mission.GetActiveObjectives();
  const IMissionObjective* first = objectives.empty() ? nullptr : objectives.front();
  if (first == nullptr) return MissionCardKind::None;
  if (dynamic_cast<const CurrencyMissionObjective*>(first) != nullptr) return MissionCardKind::Items;
  if (dynamic_cast<const ItemMissionObjective*>(first) != nullptr) return MissionCardKind::Items;
  // City-point objectives join this kind with their class.
  if (dynamic_cast<const LevelMissionObjective*>(first) != nullptr) return MissionCardKind::IconAndTitle;
  if (dynamic_cast<const ITimeObjective*>(first) != nullptr) return MissionCardKind::IconAndTitle;
  if (dynamic_cast<const StoryMissionObjective*>(first) != nullptr) return MissionCardKind::Background;
  if (dynamic_cast<const EmptyMissionObjective*>(first) != nullptr) return MissionCardKind::Background;
  return MissionCardKind::None;
}

// The result points to static type data, so callers may keep it. It has to name the exact class on
// the template's object, since the config looks templates up by that class.
const std::type_info* MissionCardControllerFactory::GetMissionCardControllerType(const IMission& mission) {
  switch (GetMissionCardKind(mission)) {
    case MissionCardKind::Items:
      return &typeid(ItemsMissionCardController);
    case MissionCardKind::IconAndTitle:
      return &typeid(IconAndTitleMissionCardController);
    case MissionCardKind::Background:
      return &typeid(BackgroundMissionCardController);
    case MissionCardKind::None:
      return nullptr;
  }
  return nullptr;
}

AMissionCardController* MissionCardControllerFactory::Create(const std::shared_ptr<IMission>& mission,
                                                             platform::Transform* spawnParent) {
  if (mission == nullptr) return nullptr;
  const std::type_info* type = GetMissionCardControllerType(*mission);
  if (type == nullptr) return nullptr;
  auto found = pools.find(*type);
  // An entry whose object was destroyed counts as missing and is built again.
  if (found == pools.end() || !found->second.object) {
    if (missionCardsConfig == nullptr || !poolsRoot) return nullptr;
    const platform::Prefab* prefab = missionCardsConfig->GetMissionCardTemplate(*type);
    if (prefab == nullptr) return nullptr;
    platform::GameObject& object =
        platform::GameObject::Create("MissionCardControllerPool-" + prefab->name(), poolsRoot.get());
    // The pool copies this parked card; it never shows itself.
    platform::GameObject* templateObject = platform::Object::Instantiate(*prefab, &object.transform());
    templateObject->SetActive(false);
    // The config hands out only prefabs whose trial copy held a mission card, so the component is
    // expected here and not tested.
    const AMissionCardController* cardTemplate = templateObject->GetComponent<AMissionCardController>();
    PoolEntry entry{&object, std::make_unique<MissionCardControllerPool>(*cardTemplate, object.transform())};
    // Must assign as well as insert: a plain insert would keep the entry whose object is gone.
    found = pools.insert_or_assign(*type, std::move(entry)).first;
  }
  // The card comes back spawned but without its mission; Create does not call Setup.
  return &found->second.pool->Spawn(spawnParent);
}

void MissionCardControllerFactory::Dispose() {
  for (auto& [type, entry] : pools) {
    // A pool whose object is already gone is dropped without being disposed.
    if (entry.object) entry.pool->Dispose();
  }
  pools.clear();
}

}  // namespace hollin
