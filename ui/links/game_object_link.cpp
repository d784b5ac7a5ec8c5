/*
 * Resolves a serialised link against the linkers the GameObjectService holds, and turns its slot
 * flags into the ignore mask of a board search. The service is looked up on each call and no
 * result is kept, so an answer reflects the links of that moment. Clickables() honours
 * IsMissionReward, while Transform() goes by LinkName alone.
 */
#include "ui/links/game_object_link.h"

#include "frame/log/log.h"
#include "platform/engine/game_object.h"
#include "ui/clickables/a_clickable.h"
#include "ui/links/game_object_linker.h"
#include "ui/links/game_object_service.h"

namespace hollin {

std::vector<AClickable*> GameObjectLink::Clickables() const {
  std::vector<AClickable*> clickables;
  GameObjectService* service = GameObjectService::TryGet();
  if (service == nullptr) return clickables;
  auto linkers = IsMissionReward ? service->GetRewardItemGameObjectLinks(RewardType, RewardId)
                                 : service->GetGameObjectLinks(LinkName);
  linkers.ForEach([&](const std::vector<GameObjectLinker*>& live) {
    for (GameObjectLinker* linker : live) {
      if (AClickable* clickable = linker->GetClickable()) clickables.push_back(clickable);
    }
  });
  return clickables;
}

platform::Transform* GameObjectLink::Transform() const {
  GameObjectService* service = GameObjectService::TryGet();
  if (service != nullptr) {
    GameObjectLinker* linker = nullptr;
    if (service->GetGameObjectLink(LinkName).TryGetValue(linker))
      return &linker->LinkedGameObject().transform();
  }
  // Reached both when the service does not exist and when the name has no live linker.
  Log::Error("GameObjectLink: no object is linked under '{0}'", LinkName);
  return nullptr;
}

bool GameObjectLink::IsDynamicSlotOn(std::string_view gridName) const {
  return IsDynamicSlot && GridName == gridName;
}

// Bits are only ever added: a Select flag left false adds its group, an Only flag adds the
// opposite group. A link with all defaults gives Blocked, Locked, InBubble and
// AnyIgnoringTimeSkip.
SlotIgnoreOptions GameObjectLink::GetSlotIgnoreOptions() const {
  using O = SlotIgnoreOptions;
  O options = O::None;
  if (!SelectBlocked) options = options | O::Blocked;
  if (!SelectLocked) options = options | O::Locked;
  if (!SelectInBubble) options = options | O::InBubble;
  if (ExcludeGeneratorFamily) options = options | O::GeneratorFamily;
  if (ExcludeBoosterFamily) options = options | O::BoosterFamily;
  // Locked is added here even when SelectLocked is true, so this filter overrides that flag; the
  // cooldown filter below does the same.
  if (DisposableOnly) options = options | O::NonDisposable | O::Locked | O::Consumable;
  if (GeneratorOnCooldown) options = options | O::NonGeneratorOnCooldown | O::Locked | O::Consumable;
  if (GeneratorOnly) options = options | O::NonGenerator;
  if (GeneratorNotOnCooldown && !GeneratorOnCooldown) options = options | O::GeneratorOnCooldown;
  if (GeneratorUsedForAnActiveMission) options = options | O::GeneratorNotUsedForAnyActiveMission;
  if (!AllowTimeSkipIgnoringItems) options = options | O::AnyIgnoringTimeSkip;
  return options;
}

}  // namespace hollin
