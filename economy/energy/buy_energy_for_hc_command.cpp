/*
 * Buys the energy pack in two steps: it asks the currency service to deduct the current price, and
 * hands it a callback that plays the sound, delivers the pack and counts the statistic.
 */
#include "economy/energy/buy_energy_for_hc_command.h"

#include "economy/currency/currency_deduct_options.h"
#include "economy/currency/currency_service.h"
#include "economy/currency/currency_type.h"
#include "economy/energy/buyable_service.h"
#include "frame/hooks/frame_hooks.h"
#include "messaging/i_statistics_hook.h"
#include "ui/audio/audio_service.h"

namespace hollin {

void BuyEnergyForHcCommand::Execute() {
  BuyableService* buyables = BuyableService::TryGet();
  CurrencyService* currencies = CurrencyService::TryGet();
  if (buyables == nullptr || currencies == nullptr) return;
  CurrencyDeductOptions options;
  // The callback may run after Execute has returned, while the player is being asked, so it
  // captures nothing and looks each service up again.
  options.confirmCallback = [] {
    if (AudioService* audio = AudioService::TryGet()) audio->PlaySound(Sound::accent_energy_collect);
    if (BuyableService* service = BuyableService::TryGet()) service->Buy(BuyableService::ENERGY_ID);
    Hook<IStatisticsHook>::Get().Increment(STATISTIC);
  };
  currencies->TryDeduct(GameConstants::Currencies::HARD, buyables->CostForItemId(BuyableService::ENERGY_ID),
                        CURRENCY_ACTION, options);
}

}  // namespace hollin
