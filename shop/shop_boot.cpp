#include "shop/shop_boot.h"

#include "frame/boot/boot_table.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddShopBootEntries(BootTable& table) {
  table.AddSlot("PurchaseHistoryService").RightAfter("PlayerInfoService");
  table.AddSlot("WaitForEngineServices").After("PurchaseHistoryService");
  table.AddSlot("InAppPurchaseService").After("PurchaseHistoryService", "WaitForEngineServices");
  table.AddSlot("VendorService").After("UndoService", "InAppPurchaseService");
  table.AddSlot("Shop").After("OnBeforeScenesLoad", "Spinner");
  table.AddSlot("AwaitShopStorePurchaseInitialisation").After("InteractiveHintService").InLoadingComplete();
}

}  // namespace hollin
