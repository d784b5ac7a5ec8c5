/*
 * Execute stores the device's UTC offset, taken at the current moment, in the time provider.
 */
#include "save/device_clock/time_zone_sync_command.h"

#include "frame/log/log.h"
#include "frame/time/time_provider.h"
#include "frame/time/time_provider_static.h"
#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"

namespace hollin {

void TimeZoneSyncCommand::Execute() {
  // A missing provider and one of another type both give null here, so one check covers both.
  auto* provider = dynamic_cast<TimeProvider*>(TimeProviderStatic::TryGet());
  if (provider == nullptr) {
    Log::Error("Time zone sync: the time provider keeps no local offset");
    return;
  }
  const platform::Engine* engine = platform::Engine::current();
  // The offset depends on the date where daylight saving applies, so it is asked for this moment.
  const platform::DateTime utcNow =
      engine != nullptr ? engine->clock().UtcNow() : platform::SystemClock().UtcNow();
  provider->SetLocalTimezoneOffset(platform::TimeZoneInfoLocal::UtcOffsetSecondsAt(utcNow));
}

}  // namespace hollin
