/*
 * Keeps three records per item family in memory: the highest tier reached, how far discovery
 * rewards were collected, and whether the completion reward was. Init fills them from the save
 * record, drops families that no config has, then registers a callback through which every later
 * save pulls the current state from ToData. Changes made through Discover and the two setters
 * therefore need no save call of their own, but they reach the document only at the next save.
 */
#include "merge_board/tiers/merge_item_tier_service.h"

#include <algorithm>
#include <set>
#include <utility>

#include "frame/log/log.h"
#include "merge_board/items/merge_item_service.h"
#include "merge_board/saves/saved_record_reader.h"
#include "merge_board/tiers/ignore_family_discovery_custom_property.h"
#include "platform/engine/json.h"
#include "save/game_data/game_data_service.h"

namespace hollin {

namespace json = platform::json;

platform::async::Task<> MergeItemTierService::Start() {
  if (MergeItemService* items = MergeItemService::TryGet()) {
    Init(GameDataService::Get(), items->GetAllItems());
  } else {
    // The nullopt passed below differs from an empty list, which would make Init forget every
    // saved family.
    Log::Error("MergeItemTierService: no MergeItemService, so the families are unknown; none is forgotten");
    Init(GameDataService::Get(), std::nullopt);
  }
  return {};
}

void MergeItemTierService::Init(GameDataService& save,
                                const std::optional<std::vector<MergeItemConfigPtr>>& allConfigs) {
  save_ = &save;
  const json::Value* record = save.Data().FindRecord(SAVE_KEY);
  Read(record
           ? ReadSavedRecordWithList(*record, &MergeItemTierData::entries, "entries", "MergeItemTierService")
           : MergeItemTierData{});

  // This has to follow Read, which clears and refills the maps being pruned here.
  if (allConfigs) ForgetFamiliesOutside(*allConfigs);

  // The callback captures this, so it must not stay registered after the service is gone; Dispose
  // takes it out.
  save.RegisterBeforeSerialize(std::string(SAVE_PACKER_NAME),
                               [this](GameData& data) { data.SetRecord(SAVE_KEY, json::ToValue(ToData())); });
}

void MergeItemTierService::ForgetFamiliesOutside(const std::vector<MergeItemConfigPtr>& allConfigs) {
  std::set<std::string> families;
  for (const auto& config : allConfigs) {
    if (config) families.insert(config->Family());
  }
  for (auto it = discoveredTiers_.begin(); it != discoveredTiers_.end();) {
    if (families.contains(it->first)) {
      ++it;
      continue;
    }
    // The key is read through the iterator, so the map entry that owns it is erased last; erase
    // then returns the next position to continue from.
    lastCollectedRewardTiers_.erase(it->first);
    std::erase(collectedCompletionRewards_, it->first);
    it = discoveredTiers_.erase(it);
  }
}

void MergeItemTierService::Dispose() {
  // The pointers are compared before save_ is used, because the save service may already have been
  // replaced or destroyed.
  if (save_ != nullptr && GameDataService::TryGet() == save_)
    save_->UnregisterBeforeSerialize(SAVE_PACKER_NAME);
  save_ = nullptr;
  AbstractService::Dispose();
}

void MergeItemTierService::Read(const MergeItemTierData& data) {
  recordExtras_ = data.extras;
  discoveredTiers_.clear();
  lastCollectedRewardTiers_.clear();
  collectedCompletionRewards_.clear();
  std::set<std::string> seen;
  for (const MergeItemTierDataEntry& entry : data.entries) {
    if (!seen.insert(entry.family).second) {
      // A family written twice keeps the best of both: nothing the player reached or collected is lost.
      Log::Error("MergeItemTierService: the family '{0}' is saved twice; the entries are merged",
                 entry.family);
      // Tier and reward mark are merged separately: entries with tier 4, mark 2 and tier 3, mark 3
      // give tier 4, mark 3.
      int& tier = discoveredTiers_[entry.family];
      tier = std::max(tier, entry.tier);
      int& collected = lastCollectedRewardTiers_[entry.family];
      collected = std::max(collected, entry.lastCollectedRewardTier);
    } else {
      discoveredTiers_[entry.family] = entry.tier;
      lastCollectedRewardTiers_[entry.family] = entry.lastCollectedRewardTier;
    }
    // This runs for first and repeated entries alike, so a flag on either one is enough, and the
    // setter keeps the family from being listed twice.
    if (entry.isCompletionRewardCollected) SetCompletionRewardCollected(entry.family);
  }
}

MergeItemTierData MergeItemTierService::ToData() const {
  MergeItemTierData data;
  data.extras = recordExtras_;
  // Discovered families drive the output: a reward mark for a family without a discovered tier is
  // not written.
  for (const auto& [family, tier] : discoveredTiers_) {
    MergeItemTierDataEntry entry;
    entry.family = family;
    entry.tier = tier;
    auto collected = lastCollectedRewardTiers_.find(family);
    entry.lastCollectedRewardTier = collected == lastCollectedRewardTiers_.end() ? 0 : collected->second;
    entry.isCompletionRewardCollected = IsCompletionRewardCollected(family);
    data.entries.push_back(std::move(entry));
  }
  return data;
}

int MergeItemTierService::GetHighestDiscoveredTier(const std::string& family) const {
  auto found = discoveredTiers_.find(family);
  return found == discoveredTiers_.end() ? -1 : found->second;
}

bool MergeItemTierService::IsDiscovered(const IItemConfig& config) const {
  return IsDiscovered(config.Family(), config.Tier());
}

bool MergeItemTierService::IsDiscovered(const std::string& family, int tier) const {
  return GetHighestDiscoveredTier(family) >= tier;
}

// With tier 4 discovered and a stored mark of 2, the last collected tier is 1, so tiers 2, 3 and 4
// can be collected, while 1 is already paid and 5 is not reached.
bool MergeItemTierService::IsDiscoveryRewardAvailable(const std::string& family, int tier) const {
  return tier >= 0 && GetHighestDiscoveredTier(family) >= tier &&
         GetLastCollectedDiscoveryRewardTier(family) < tier;
}

// A family never seen gives -1 on both sides, so nothing is available.
bool MergeItemTierService::IsAnyDiscoveryRewardAvailable(const std::string& family) const {
  return GetLastCollectedDiscoveryRewardTier(family) < GetHighestDiscoveredTier(family);
}

// The map holds the collected tier plus one, so a stored 0 and a missing entry both come out as
// -1.
int MergeItemTierService::GetLastCollectedDiscoveryRewardTier(const std::string& family) const {
  auto found = lastCollectedRewardTiers_.find(family);
  return found == lastCollectedRewardTiers_.end() ? -1 : found->second - 1;
}

// One number stands for all tiers up to it: collecting tier 3 stores 4 and so marks tiers 0 to 2
// as collected too. A later call with tier 1 would store 2 and is ignored.
void MergeItemTierService::SetLastCollectedDiscoveryRewardTier(const std::string& family, int tier) {
  auto found = lastCollectedRewardTiers_.find(family);
  if (found == lastCollectedRewardTiers_.end()) {
    lastCollectedRewardTiers_.emplace(family, tier + 1);
  } else if (found->second < tier + 1) {
    found->second = tier + 1;
  }
}

void MergeItemTierService::SetCompletionRewardCollected(const std::string& family) {
  if (!IsCompletionRewardCollected(family)) collectedCompletionRewards_.push_back(family);
}

bool MergeItemTierService::IsCompletionRewardCollected(const std::string& family) const {
  return std::find(collectedCompletionRewards_.begin(), collectedCompletionRewards_.end(), family) !=
         collectedCompletionRewards_.end();
}

// Raising the tier also makes the lower ones count as discovered, because IsDiscovered only
// compares against the highest.
void MergeItemTierService::Discover(const MergeItem& item) {
  const IItemConfig* config = item.ItemConfig();
  if (config == nullptr || config->HasCustomProperty<IgnoreFamilyDiscoveryCustomProperty>()) return;
  auto found = discoveredTiers_.find(config->Family());
  if (found == discoveredTiers_.end()) {
    discoveredTiers_.emplace(config->Family(), config->Tier());
  } else if (found->second < config->Tier()) {
    found->second = config->Tier();
  }
}

}  // namespace hollin
