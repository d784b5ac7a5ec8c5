/*
 * Compares the calendar day of the last energy purchase with today and removes the saved entry
 * when they differ. With no entry CostForItemId counts 0 purchases, which brings the base price
 * back.
 */
#include "economy/energy/check_reset_energy_purchasable_command.h"

#include <stdexcept>

#include "economy/energy/buyable_service.h"
#include "frame/log/log.h"
#include "frame/time/time_provider_static.h"

namespace hollin {

void CheckResetEnergyPurchasableCommand::Execute() {
  BuyableService* buyables = BuyableService::TryGet();
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  if (buyables == nullptr || time == nullptr) return;
  const BuyableData* data = buyables->BuyableDataForId(BuyableService::ENERGY_ID);
  if (data == nullptr) return;
  const platform::DateTimeOffset now = time->GetTime();
  // Starts as false so that a timestamp that cannot be converted also leads to the removal below.
  bool sameDay = false;
  try {
    // Both dates must use one offset: a purchase at 23:30 UTC belongs to the next day at +02:00.
    const platform::DateTimeOffset bought =
        platform::DateTimeOffset::FromUnixTimeSeconds(data->timestamp).ToOffset(now.offset);
    sameDay = bought.dateTime.Date() == now.dateTime.Date();
  } catch (const std::out_of_range&) {
    Log::Error(
        "CheckResetEnergyPurchasableCommand: the saved timestamp {0} of {1} in {2} is no date; the "
        "day's purchases start again",
        data->timestamp, BuyableService::ENERGY_ID, BuyableService::SAVE_KEY);
  }
  if (!sameDay) buyables->RemoveItemForId(BuyableService::ENERGY_ID);
}

}  // namespace hollin
