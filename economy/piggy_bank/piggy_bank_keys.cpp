/*
 * Collects the inventory slots whose item has the same template id as the config's unlock item, in
 * the order the inventory lists them.
 */
#include "economy/piggy_bank/piggy_bank_keys.h"

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "merge_board/grids/inventory_service.h"
#include "merge_engine/items/merge_item.h"

namespace hollin {

std::vector<InventorySlotPtr> PiggyBankKeySlots() {
  std::vector<InventorySlotPtr> slots;
  const PiggyBankService* bank = PiggyBankService::TryGet();
  const InventoryService* inventory = InventoryService::TryGet();
  // Without a bank, an inventory or a configured key item the answer is an empty list, not an
  // error.
  if (bank == nullptr || inventory == nullptr || bank->Config().unlockItem == nullptr) return slots;
  const std::string& key = bank->Config().unlockItem->TemplateId();
  for (const InventorySlotPtr& slot : inventory->MainInventoriesSlots())
    if (slot && !slot->IsEmpty() && slot->Item()->TemplateId() == key) slots.push_back(slot);
  return slots;
}

}  // namespace hollin
