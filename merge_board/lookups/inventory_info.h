#pragma once
// A grid's lookup of what lies on its board: one record per item of an active slot (in slot order),
// the usable amount per template id, the transformers still waiting for each template id, and slot
// lists filtered by SlotIgnoreOptions, each computed once between rebuilds. The grid rebuilds it at
// most once per frame after a change; between rebuilds it describes the board as it was.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "merge_board/lookups/inventory_slot_item_info.h"
#include "merge_board/lookups/slot_ignore_options.h"
#include "merge_engine/board/inventory.h"

namespace hollin {

class MergeItemService;

// What the lookup works with. Empty members are found at each rebuild: the merge item service in the
// registry, and the disposal rule of InventoryQueries over the inventory service.
struct InventoryInfoContext {
  MergeItemService* mergeItemService = nullptr;
  std::function<bool(const MergeItem&)> canBeDisposed;
};

class InventoryInfo {
 public:
  explicit InventoryInfo(Inventory& inventory);
  InventoryInfo(Inventory& inventory, InventoryInfoContext context);
  InventoryInfo(const InventoryInfo&) = delete;
  InventoryInfo& operator=(const InventoryInfo&) = delete;
  ~InventoryInfo();

  // Rebuilds from the board; only the grid calls it. Without a merge item service the lookup stays
  // empty (logged): the families can't be read.
  void RefreshLookup();
  // Empties the lookup and hands its lists back to the pool. Idempotent.
  void Dispose();

  // The records, in slot order; the computed values are filled in as they are asked for.
  std::vector<InventorySlotItemInfo>& GetAllSlotItemInfos() { return slotItemInfos_; }
  const std::vector<InventorySlotItemInfo>& GetAllSlotItemInfos() const { return slotItemInfos_; }
  // 0 for a template id without usable items.
  int GetUsableItemsAmount(const std::string& templateId) const;
  // Required template id -> the transformers on this board still waiting for it.
  const std::unordered_map<std::string, std::vector<MergeItemPtr>>& TransformerRequirements() const {
    return transformerRequirements_;
  }
  // The slots of every record that none of the set flags leaves out, in record order; cached per
  // options value until the next rebuild.
  const std::vector<InventorySlotPtr>& GetSlots(SlotIgnoreOptions options);

 private:
  bool IsLeftOut(InventorySlotItemInfo& record, SlotIgnoreOptions options);
  void Clear();
  void AddTransformerRequirements(const MergeItemPtr& item, const MergeItemConfig& config);

  Inventory* inventory_;
  InventoryInfoContext context_;
  // The rule the records use: the context's, or InventoryQueries over the registry's services.
  std::function<bool(const MergeItem&)> canBeDisposed_;
  std::vector<InventorySlotItemInfo> slotItemInfos_;
  std::unordered_map<std::string, int> usableItemAmounts_;
  std::unordered_map<uint32_t, std::vector<InventorySlotPtr>> getSlotsCache_;
  std::unordered_map<std::string, std::vector<MergeItemPtr>> transformerRequirements_;
  // Emptied lists kept for the next rebuild.
  std::vector<std::vector<InventorySlotPtr>> freeSlotLists_;
  std::vector<std::vector<MergeItemPtr>> freeItemLists_;
  bool reportedMissingItemService_ = false;
};

}  // namespace hollin
