/*
 * Finds the prefab for a card class by building each listed template once and noting which class
 * it holds. GetMissionCardTemplate fills the cache through Recache when needed, so callers need no
 * set-up call, and the cache is mutable because this happens in const methods.
 */
#include "missions/cards/mission_card_controllers_config.h"

#include "frame/log/log.h"
#include "frame/utils/type_name.h"
#include "missions/cards/a_mission_card_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"

namespace hollin {

const platform::Prefab* MissionCardControllersConfig::GetMissionCardTemplate(
    const std::type_info& cardType) const {
  // With three templates listed and an empty cache, the first lookup builds the cache.
  if (cache_.size() != missionCardTemplates.size()) Recache();
  auto found = cache_.find(cardType);
  if (found == cache_.end()) {
    Log::Error(NOT_ASSIGNED_ERROR, PlainTypeName(cardType));
    return nullptr;
  }
  return found->second;
}

// The card class of each template is read off one copy built under an inactive holder, so nothing of
// it wakes; the copy goes at once.
void MissionCardControllersConfig::Recache() const {
  cache_.clear();
  platform::GameObject& holder = platform::GameObject::Create("MissionCardTemplatesProbe");
  holder.SetActive(false);
  for (const platform::PrefabReference& reference : missionCardTemplates) {
    if (reference.empty()) continue;
    const platform::Prefab* prefab = platform::Prefab::Find(reference.name);
    if (prefab == nullptr) {
      Log::Error("MissionCardControllersConfig: the template {0} is not a known prefab", reference.name);
      continue;
    }
    platform::GameObject* probe = platform::Object::Instantiate(*prefab, &holder.transform());
    const AMissionCardController* card = probe->GetComponent<AMissionCardController>();
    if (card == nullptr) {
      Log::Error("MissionCardControllersConfig: the template {0} holds no mission card", reference.name);
      continue;
    }
    // The dereferenced pointer gives the concrete class, not the base. emplace leaves an earlier
    // entry for the same class as it is.
    cache_.emplace(typeid(*card), prefab);
  }
  // Takes all the trial copies along, including those skipped for holding no card.
  platform::Object::DestroyImmediate(&holder);
}

void MissionCardControllersConfig::Dispose() {
  cache_.clear();
}

}  // namespace hollin
