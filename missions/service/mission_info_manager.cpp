/*
 * Keeps a lazily rebuilt table of what missions and the merge event need per item template. The
 * signal handlers only mark the table expired; the next getter call runs RefreshIfExpired, which
 * reads the sources and refills the list and the lookup together. Both point at the same pooled
 * entries, so a pointer or reference handed out describes the current state only until the next
 * rebuild.
 */
#include "missions/service/mission_info_manager.h"

#include "city/missions/city_mission_properties.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/signals/signal_bus.h"
#include "liveops/i_merge_events_service.h"
#include "merge_board/grids/merge_grid_signals.h"
#include "missions/configs/mission_config.h"
#include "missions/mission_updated_signal.h"
#include "missions/model/i_mission.h"

namespace hollin {

MissionInfoManager::MissionInfoManager(Sources sources, SignalBus* bus)
    : sources_(std::move(sources)), bus_(bus) {
  if (bus_ == nullptr) return;
  bus_->Subscribe(this, &MissionInfoManager::OnGridUpdated, InvokeTime::Immediate);
  bus_->Subscribe(this, &MissionInfoManager::OnMissionUpdated, InvokeTime::Immediate);
}

MissionInfoManager::~MissionInfoManager() {
  Dispose();
}

void MissionInfoManager::Dispose() {
  // The null bus doubles as the "already disposed" mark, so the destructor may follow an explicit
  // Dispose. The bus must still be alive at the first call.
  if (bus_ == nullptr) return;
  bus_->Unsubscribe(this, &MissionInfoManager::OnGridUpdated, InvokeTime::Immediate);
  bus_->Unsubscribe(this, &MissionInfoManager::OnMissionUpdated, InvokeTime::Immediate);
  bus_ = nullptr;
}

// Setting a flag is all that happens here, so ten signals between two reads cost one rebuild, not
// ten.
void MissionInfoManager::OnGridUpdated(const MergeGridUpdatedSignal&) {
  cacheExpired_ = true;
}
void MissionInfoManager::OnMissionUpdated(const MissionUpdatedSignal&) {
  cacheExpired_ = true;
}

const std::vector<const ItemMissionInfo*>& MissionInfoManager::GetAllItemMissionInfos() const {
  RefreshIfExpired();
  return infos_;
}

const ItemMissionInfo* MissionInfoManager::GetItemMissionInfo(const std::string& templateId) const {
  RefreshIfExpired();
  auto found = lookup_.find(templateId);
  return found == lookup_.end() ? nullptr : found->second;
}

const std::unordered_map<std::string, ItemMissionInfo*>&
MissionInfoManager::GetAllItemMissionInfosByItemIdLookup() const {
  RefreshIfExpired();
  return lookup_;
}

ItemMissionInfo& MissionInfoManager::Take() const {
  // The pool grows only when all its entries are in use. Entries are held by pointer, so growth
  // does not move those already handed out in this rebuild.
  if (poolUsed_ == pool_.size()) pool_.push_back(std::make_unique<ItemMissionInfo>());
  ItemMissionInfo& info = *pool_[poolUsed_++];
  // A reused entry still carries the sums and mission ids of the last rebuild; they must go before
  // it is filled again.
  info.Reset();
  return info;
}

void MissionInfoManager::RefreshIfExpired() const {
  if (!cacheExpired_) return;
  ++rebuilds_;
  poolUsed_ = 0;
  infos_.clear();
  lookup_.clear();
  auto entryFor = [&](const std::string& id, const ItemConfigPtr& config, int available) -> ItemMissionInfo& {
    auto found = lookup_.find(id);
    // The first caller's config and available amount stand; later callers only add their
    // requirement to the entry.
    if (found != lookup_.end()) return *found->second;
    ItemMissionInfo& info = Take();
    info.SetItem(config);
    info.SetTotalAvailable(available);
    lookup_.emplace(id, &info);
    infos_.push_back(&info);
    return info;
  };

  if (sources_.missions) {
    for (const auto& mission : sources_.missions()) {
      const auto* config = dynamic_cast<const MissionConfig*>(&mission->MissionConfig());
      const bool landmark = config != nullptr && config->HasCustomProperty<LandmarkMissionProperties>();
      // Whether a mission is completable is known only after its last item, so its entries are
      // collected and marked in a second pass. With 5 of 3 and 1 of 2 items available, allMet ends
      // false and neither entry is marked.
      bool allMet = true;
      std::vector<ItemMissionInfo*> used;
      for (const auto& [item, amount] : sources_.activeItemAmounts(*mission)) {
        if (!item) continue;
        const std::string& id = item->TemplateId();
        const int available = sources_.usableAmount(id);
        allMet = allMet && available >= amount;
        ItemMissionInfo& info = entryFor(id, item, available);
        info.AddRequired(amount);
        info.UsableByMissions.insert(mission->Id());
        if (landmark) info.UsableByLandmarkMissions.insert(mission->Id());
        used.push_back(&info);
      }
      // A mission without item requirements leaves allMet true but has no entries to mark.
      if (!allMet || used.empty()) continue;
      for (ItemMissionInfo* info : used) {
        info->UsableByCompletableMissions.insert(mission->Id());
        if (landmark) info->UsableByCompletableLandmarkMissions.insert(mission->Id());
      }
    }
  }

  const IMergeEventsService& events = Hook<IMergeEventsService>::Get();
  if (events.IsEventActive()) {
    const MergeEventObjectives objectives = events.GetActiveEventObjectives();
    for (const MergeEventObjective& objective : objectives.Objectives) {
      ItemConfigPtr config = sources_.findConfig ? sources_.findConfig(objective.ItemTemplateId) : nullptr;
      ItemMissionInfo& info = entryFor(objective.ItemTemplateId, config, objective.Available);
      info.AddRequired(objective.Required);
      info.UsableByMergeEventObjective = true;
      // The flag tells of the whole event, so every objective's entry gets the same value.
      info.CompletesMergeEventObjective = objectives.IsComplete;
    }
  }
  cacheExpired_ = false;
}

}  // namespace hollin
