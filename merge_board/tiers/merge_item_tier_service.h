#pragma once
// Remembers, per item family, the highest tier the player ever had on a board (the discovered tier),
// which discovery rewards were collected and whether the completion reward was. Kept in the save
// document under "mergeFamilyTierData"; the maps are read from the entries at start and written back
// by a pre-save packer. Discovered tiers and reward marks only grow, except that families no config
// has any more are forgotten at start.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/services/abstract_service.h"
#include "merge_board/items/item_family_info.h"
#include "merge_board/tiers/merge_item_tier_data.h"
#include "merge_engine/configs/item_config.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

class GameDataService;

class MergeItemTierService : public AbstractService<MergeItemTierService> {
 public:
  static constexpr std::string_view SAVE_KEY = "mergeFamilyTierData";
  static constexpr std::string_view SAVE_PACKER_NAME = "MergeItemTierService";

  // Reads the save through the save service and the families through the merge item service.
  platform::async::Task<> Start() override;
  // Reads the saved entries (a family named twice is merged, logged), forgets the families none of
  // the configs has (none when the configs are unknown), and registers the packer.
  void Init(GameDataService& save, const std::optional<std::vector<MergeItemConfigPtr>>& allConfigs);
  void Dispose() override;

  // -1 for a family never seen.
  int GetHighestDiscoveredTier(const std::string& family) const;
  bool IsDiscovered(const IItemConfig& config) const;
  bool IsDiscovered(const std::string& family, int tier) const;
  // The tier is discovered and its reward not yet collected (read through the getter, so tier 0 pays).
  bool IsDiscoveryRewardAvailable(const std::string& family, int tier) const;
  bool IsAnyDiscoveryRewardAvailable(const std::string& family) const;
  // The highest tier whose discovery reward was collected; -1 when none.
  int GetLastCollectedDiscoveryRewardTier(const std::string& family) const;
  // Never goes down.
  void SetLastCollectedDiscoveryRewardTier(const std::string& family, int tier);
  void SetCompletionRewardCollected(const std::string& family);
  bool IsCompletionRewardCollected(const std::string& family) const;
  // Raises the family's discovered tier to the item's, unless its config ignores discovery.
  void Discover(const MergeItem& item);

  // The entries the next save writes: one per discovered family, in family order.
  MergeItemTierData ToData() const;

 private:
  void Read(const MergeItemTierData& data);
  void ForgetFamiliesOutside(const std::vector<MergeItemConfigPtr>& allConfigs);

  std::map<std::string, int> discoveredTiers_;
  std::map<std::string, int> lastCollectedRewardTiers_;
  std::vector<std::string> collectedCompletionRewards_;
  // Members of the saved record this build does not know, written back as read.
  platform::json::Extras recordExtras_;
  GameDataService* save_ = nullptr;
};

}  // namespace hollin
