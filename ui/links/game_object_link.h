#pragma once
// The serialised reference of tutorial steps, hints and link conditions to something on screen: a
// linker by link name, the icon of a mission reward, or a board slot chosen by the dynamic-slot filters
// (resolved by the board screen, which asks IsDynamicSlotOn and GetSlotIgnoreOptions).

#include <string>
#include <string_view>
#include <vector>

#include "merge_board/lookups/slot_ignore_options.h"
#include "platform/engine/json_record.h"

namespace platform {
class Transform;
}

namespace hollin {

class AClickable;

struct GameObjectLink {
  static constexpr std::string_view MISSION_REWARD_GAME_OBJECT_LINK_PREFIX = "MissionReward";
  static constexpr std::string_view VEHICLE_REWARD_LINK_NAME = "VehicleReward";
  static constexpr std::string_view MISSION_CARD_BUTTON_LINK_PREFIX = "MissionInfoButton";

  std::string LinkName;
  // Dynamic slot: the item template id to look for, and the link name given to the chosen slot views.
  std::string Id;
  std::string GridName = "main";
  bool SelectLocked = false;
  bool SelectBlocked = false;
  bool SelectInBubble = false;
  bool DisposableOnly = false;
  bool GeneratorOnly = false;
  // Ignored when GeneratorOnCooldown is set.
  bool GeneratorNotOnCooldown = false;
  bool GeneratorOnCooldown = false;
  bool AllowTimeSkipIgnoringItems = false;
  bool GeneratorUsedForAnActiveMission = false;
  bool ExcludeGeneratorFamily = false;
  bool ExcludeBoosterFamily = false;
  // Mission reward: the reward's class name and id.
  std::string RewardType;
  std::string RewardId;
  bool IsDynamicSlot = false;
  // Dynamic slot: any item; Id is not searched for.
  bool IsAnyItem = false;
  bool IsMissionReward = false;

  PLATFORM_RECORD(GameObjectLink, LinkName, Id, GridName, SelectLocked, SelectBlocked, SelectInBubble,
                  DisposableOnly, GeneratorOnly, GeneratorNotOnCooldown, GeneratorOnCooldown,
                  AllowTimeSkipIgnoringItems, GeneratorUsedForAnActiveMission, ExcludeGeneratorFamily,
                  ExcludeBoosterFamily, RewardType, RewardId, IsDynamicSlot, IsAnyItem, IsMissionReward)

  // The clickables of the live linkers of the target, in registration order; linkers without one are
  // left out. Empty when nothing is linked or the service does not exist.
  std::vector<AClickable*> Clickables() const;
  // The transform of the object linked under LinkName; null, and logged, when there is none (designer
  // data may name a link that is not on screen).
  platform::Transform* Transform() const;

  // Whether this link picks a slot of the board with that name.
  bool IsDynamicSlotOn(std::string_view gridName) const;
  // The slots a dynamic-slot search leaves out, from the Select/Exclude/...Only flags.
  SlotIgnoreOptions GetSlotIgnoreOptions() const;
};

}  // namespace hollin
