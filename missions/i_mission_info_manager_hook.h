#pragma once
// What the board asks of the mission service's item lookup (MissionService.MissionInfoManager). Reached
// through Hook<IMissionInfoManagerHook>; the mission service installs itself when it starts. Until then
// no mission needs anything.
//
// The entries are the manager's own, handed out without a copy since the board reads one per slot at
// every refresh: they stay valid until the next read after a board or mission change rebuilds them, so
// a caller reads and lets go within its own call.

#include <string>
#include <vector>

#include "missions/item_mission_info.h"

namespace hollin {

class IMissionInfoManagerHook {
 public:
  virtual ~IMissionInfoManagerHook() = default;
  // Every item mission info, each with the config a mission needs.
  virtual const std::vector<const ItemMissionInfo*>& GetAllItemMissionInfos() const {
    static const std::vector<const ItemMissionInfo*> none;
    return none;
  }
  // The info of one template id after bringing the lookup up to date; null when no mission needs it.
  virtual const ItemMissionInfo* GetItemMissionInfo(const std::string& /*templateId*/) const {
    return nullptr;
  }
};

}  // namespace hollin
