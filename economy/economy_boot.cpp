#include "economy/economy_boot.h"

#include "economy/doobering/doobering_service.h"
#include "frame/boot/boot_table.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddEconomyBootEntries(BootTable& table) {
  table.AddService<DooberingService>("DooberingService").After("InputService", "RegisterEventSystem");
  table.AddSlot("AdsService").After("StatisticsService");
  table.AddSlot("CurrencyService").After("DooberingService", "FeatureService");
  table.AddSlot("EnergyService").After("DooberingService", "CurrencyService");
  table.AddSlot("ItemPricingService").After("CurrencyService", "EnergyService");
  table.AddSlot("PiggyBankService").After("CurrencyService", "BuyableService");
  table.AddSlot("Reward").After("OnBeforeScenesLoad", "AreaPopup");
  table.AddSlot("Doobering").After("OnBeforeScenesLoad", "Tutorial");
  table.AddSlot("RewardService").After("HollinService", "Debug");
}

}  // namespace hollin
