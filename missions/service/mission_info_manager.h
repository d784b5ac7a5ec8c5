#pragma once
// Per item template, what the active missions and the running merge event ask for: built on the first
// read after a board or mission change, from pooled entries.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "missions/i_mission_info_manager_hook.h"
#include "missions/item_mission_info.h"

namespace hollin {

class IMission;
class SignalBus;
struct MergeGridUpdatedSignal;
struct MissionUpdatedSignal;

class MissionInfoManager final : public IMissionInfoManagerHook {
 public:
  // What a rebuild reads: the active missions, each one's active (template id, item config, amount)
  // requirements, and how many usable items of a template the main boards hold.
  struct Sources {
    std::function<std::vector<std::shared_ptr<IMission>>()> missions;
    std::function<std::vector<std::pair<ItemConfigPtr, int>>(const IMission&)> activeItemAmounts;
    std::function<int(const std::string&)> usableAmount;
    std::function<ItemConfigPtr(const std::string&)> findConfig;
  };

  // Null bus: the cache never expires by itself (MarkCacheExpired).
  MissionInfoManager(Sources sources, SignalBus* bus);
  ~MissionInfoManager() override;
  MissionInfoManager(const MissionInfoManager&) = delete;
  MissionInfoManager& operator=(const MissionInfoManager&) = delete;

  const std::vector<const ItemMissionInfo*>& GetAllItemMissionInfos() const override;
  const ItemMissionInfo* GetItemMissionInfo(const std::string& templateId) const override;
  const std::unordered_map<std::string, ItemMissionInfo*>& GetAllItemMissionInfosByItemIdLookup() const;
  void MarkCacheExpired() { cacheExpired_ = true; }
  int Rebuilds() const { return rebuilds_; }
  void Dispose();

 private:
  void RefreshIfExpired() const;
  ItemMissionInfo& Take() const;
  void OnGridUpdated(const MergeGridUpdatedSignal& signal);
  void OnMissionUpdated(const MissionUpdatedSignal& signal);

  Sources sources_;
  SignalBus* bus_;
  mutable std::vector<const ItemMissionInfo*> infos_;
  mutable std::unordered_map<std::string, ItemMissionInfo*> lookup_;
  mutable std::vector<std::unique_ptr<ItemMissionInfo>> pool_;
  mutable std::size_t poolUsed_ = 0;
  mutable bool cacheExpired_ = true;
  mutable int rebuilds_ = 0;
};

}  // namespace hollin
