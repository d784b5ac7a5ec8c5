#include "economy/piggy_bank/i_piggy_bank_opening_hook.h"

#include "economy/currency/currency_service.h"
#include "economy/currency/currency_type.h"
#include "merge_board/grids/inventory_service.h"

namespace hollin {

platform::async::Task<> IPiggyBankOpeningHook::GrantRewards(const std::vector<std::string>& items, int gems) {
  // No collect screen: what the bank held still reaches the player.
  if (InventoryService* inventory = InventoryService::TryGet()) {
    for (const std::string& id : items)
      inventory->AddQueueItemsToGrid(id, 1, InventoryService::MAIN_GRID_NAME);
  }
  if (gems > 0) {
    if (CurrencyService* currencies = CurrencyService::TryGet())
      currencies->Add(GameConstants::Currencies::HARD, gems, "piggybankreward");
  }
  co_return;
}

}  // namespace hollin
