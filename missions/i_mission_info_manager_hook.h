#pragma once
// What the board asks of the mission service's item lookup (MissionService.MissionInfoManager). Reached
// through Hook<IMissionInfoManagerHook>; the mission service installs itself when it starts. Until then
// no mission needs anything.

#include <optional>
#include <string>
#include <vector>

#include "missions/item_mission_info.h"

namespace hollin {

class IMissionInfoManagerHook {
 public:
  virtual ~IMissionInfoManagerHook() = default;
  // Every item mission info, each with the config a mission needs.
  virtual std::vector<ItemMissionInfo> GetAllItemMissionInfos() const { return {}; }
  // The info of one template id after bringing the lookup up to date; none when no mission needs it.
  virtual std::optional<ItemMissionInfo> GetItemMissionInfo(const std::string& /*templateId*/) const {
    return std::nullopt;
  }
};

}  // namespace hollin
