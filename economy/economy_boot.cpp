#include "economy/economy_boot.h"

#include "economy/ads/initialize_ads_service_command.h"
#include "economy/currency/currency_info_provider.h"
#include "economy/currency/currency_service.h"
#include "economy/doobering/doobering_scene_controller.h"
#include "economy/doobering/doobering_service.h"
#include "economy/energy/buyable_service.h"
#include "economy/energy/energy_service.h"
#include "economy/piggy_bank/piggy_bank_service.h"
#include "economy/pricing/item_pricing_service.h"
#include "economy/rewards/reward_scene_controller.h"
#include "economy/rewards/reward_service.h"
#include "frame/boot/boot_table.h"
#include "frame/commands/action_command.h"

namespace hollin {

// Each row names the rows it must come after: what it uses, and where the designed boot order puts it
// among the rows of the other folders.
void AddEconomyBootEntries(BootTable& table) {
  table.AddService<DooberingService>("DooberingService").After("InputService", "RegisterEventSystem");
  table.AddCommand<InitializeAdsServiceCommand>("AdsService").After("StatisticsService");
  table
      .Add(BootEntry{
          "SetCurrencyInfoProvider", BootEntryKind::Command,
          [] { return std::make_shared<ActionCommand>([] { CurrencyInfoProvider::InstallNew(); }); }})
      .After("FeatureService");
  table.AddService<CurrencyService>("CurrencyService")
      .After("DooberingService", "FeatureService")
      .RightAfter("SetCurrencyInfoProvider");
  // Before the boards, which take its energy manager when they are built.
  table.AddService<EnergyService>("EnergyService").After("DooberingService", "MergeItemTierService");
  table.AddService<ItemPricingService>("ItemPricingService").After("CurrencyService", "EnergyService");
  table.AddService<BuyableService>("BuyableService").After("CurrencyService", "ItemPricingService");
  table.AddService<PiggyBankService>("PiggyBankService").After("CurrencyService", "BuyableService");
  table.AddScene<RewardSceneController>(false).After("OnBeforeScenesLoad", "AreaPopup");
  table.AddScene<DooberingSceneController>(true).After("OnBeforeScenesLoad", "Tutorial");
  table.AddService<RewardService>("RewardService").After("HollinService", "Debug");
}

}  // namespace hollin
