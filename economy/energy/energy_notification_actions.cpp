/*
 * Decides whether and when to schedule the two energy notifications, and passes the delivery time
 * to the local notifications hook. Each Execute gives up quietly when a service or its config is
 * absent. The time calculations sit in static functions that work only on their arguments, apart
 * from the code that gathers the live values.
 */
#include "economy/energy/energy_notification_actions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/energy/energy_config.h"
#include "economy/energy/energy_service.h"
#include "frame/configs/config_service.h"
#include "frame/hooks/frame_hooks.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/engine.h"
#include "shop/i_vendors_hook.h"

namespace hollin {

using platform::DateTime;
using platform::DateTimeOffset;
using platform::TimeSpan;

// Rounds up to whole periods, since energy arrives in steps. With a cap of 100, 30 energy, 3
// charges and 120 seconds per period, 70 are missing, (70 + 2) / 3 gives 24 periods, and the
// result is 2880 seconds. Progress within the running period is not taken into account.
int64_t EnergyNotificationAction::SecondsUntilFull(const IEnergyConfig& config, int currentEnergy) {
  // Widened to 64 bits before subtracting, so that neither this nor the product below is limited
  // to the int range.
  const int64_t missing = static_cast<int64_t>(config.MaxEnergyCap()) - currentEnergy;
  if (missing <= 0) return 0;
  // Content without a positive charge count still regenerates one charge per period.
  const int64_t charges = std::max(config.ChargesPerCoolDownTime(), 1);
  const int64_t periods = (missing + charges - 1) / charges;
  return static_cast<int64_t>(config.CoolDownTime()) * periods;
}

void EnergyNotificationAction::Execute() {
  const LocalNotificationActionConfig* config = ActionConfig();
  const EnergyService* energy = EnergyService::TryGet();
  ConfigService* configs = ConfigService::TryGet();
  const platform::Engine* engine = platform::Engine::current();
  if (config == nullptr || energy == nullptr || configs == nullptr || engine == nullptr) return;
  const int64_t seconds = SecondsUntilFull(configs->Load<EnergyConfig>(), energy->Balance());
  // A full tank gives 0 seconds, so any minimum of 0 or more stops it here. A wait exactly equal
  // to the minimum is not sent either.
  if (config->minimumInactiveTimeSeconds >= seconds) return;
  // The device's own clock: the notification is delivered by the device.
  const DateTime utc = DateTime::SpecifyKind(engine->clock().UtcNow(), platform::DateTimeKind::Utc);
  // The offset is looked up for this very moment, because a time zone's offset can change over the
  // year.
  const DateTimeOffset localNow = DateTimeOffset(utc).ToOffset(platform::LocalTimeZone::UtcOffset(utc));
  Hook<ILocalNotificationsHook>::Get().SendNotification(
      *config, localNow + TimeSpan::FromSeconds(static_cast<double>(seconds)), false);
}

std::optional<DateTimeOffset> CollectFreeEnergyNotificationAction::DeliveryTime(
    const DateTimeOffset& now, int deliveryHour, int64_t minimumInactiveSeconds) {
  // Compares whole hours only: at 09:30 a delivery hour of 9 passes here, but its target of 09:00
  // lies 1800 seconds back and fails the next check for any minimum of 0 or more.
  if (deliveryHour < now.dateTime.hour()) return std::nullopt;
  // Midnight of the current day plus the hour, in the offset of now. At 09:30 with hour 18 the
  // target is 30600 seconds away, so a minimum of 3600 lets it through.
  const DateTimeOffset target{now.dateTime.Date() + TimeSpan::FromHours(deliveryHour), now.offset};
  if ((target - now).TotalSeconds() <= static_cast<double>(minimumInactiveSeconds)) return std::nullopt;
  return now + (target - now);
}

void CollectFreeEnergyNotificationAction::Execute() {
  const LocalNotificationActionConfig* config = ActionConfig();
  const ITimeProvider* time = TimeProviderStatic::TryGet();
  if (config == nullptr || time == nullptr) return;
  IVendorsHook& vendors = Hook<IVendorsHook>::Get();
  // The refresh comes before the offers are read, so that the decision rests on the list as it
  // stands after it.
  vendors.RefreshVendors(false);
  const std::vector<std::string> offers = vendors.NewVendorOfferIds();
  if (std::ranges::find(offers, FREE_ENERGY_OFFER_ID) == offers.end()) return;
  const std::optional<DateTimeOffset> at =
      DeliveryTime(time->GetTime(), config->targetDeliveryStartTime, config->minimumInactiveTimeSeconds);
  if (at) Hook<ILocalNotificationsHook>::Get().SendNotification(*config, *at, false);
}

}  // namespace hollin
