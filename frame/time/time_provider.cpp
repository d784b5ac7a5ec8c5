#include "frame/time/time_provider.h"

#include <cstdlib>
#include <string>

#include "frame/hooks/frame_hooks.h"
#include "frame/log/log.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"

namespace hollin {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DateTimeOffset;
using platform::TimeSpan;

namespace {

constexpr int MAX_OFFSET_SECONDS = 14 * 3600;

// A clock's offset is whole minutes within ±14 h; anything else cannot be shown as a local time.
bool IsValidOffset(int seconds) {
  return seconds % 60 == 0 && std::abs(seconds) <= MAX_OFFSET_SECONDS;
}

DateTime DeviceUtcNow() {
  if (platform::Engine* engine = platform::Engine::current()) return engine->clock().UtcNow();
  return platform::SystemClock().UtcNow();
}

}  // namespace

TimeProvider::TimeProvider() {
  const int stored = platform::PlayerPrefs::GetInt(LOCAL_OFFSET_PREF_KEY, 0);
  if (IsValidOffset(stored)) {
    localOffset_ = TimeSpan::FromTicks(stored * TimeSpan::TICKS_PER_SECOND);
  } else {
    Log::Error("Stored local time zone offset " + std::to_string(stored) + " s is not valid; using 0.");
  }
}

DateTimeOffset TimeProvider::GetTime() const {
  const int frame = platform::Time::frameCount;
  if (cachedFrame_ == frame) return cached_;

  const IServerTimeHook& server = Hook<IServerTimeHook>::Get();
  DateTime utc = server.HasServerTime() ? server.ServerUtcNow() : DeviceUtcNow();
  utc = utc + Shift();
  cached_ = DateTimeOffset(DateTime{utc.ticks + localOffset_.ticks, DateTimeKind::Unspecified}, localOffset_);
  cachedFrame_ = frame;
  return cached_;
}

bool TimeProvider::IsTimeReliable() const {
  return Hook<IServerTimeHook>::Get().HasServerTime();
}

void TimeProvider::SetLocalTimezoneOffset(int seconds) {
  if (!IsValidOffset(seconds)) {
    Log::Error("Local time zone offset " + std::to_string(seconds) + " s is not valid; kept " +
               std::to_string(localOffset_.ticks / TimeSpan::TICKS_PER_SECOND) + " s.");
    return;
  }
  localOffset_ = TimeSpan::FromTicks(seconds * TimeSpan::TICKS_PER_SECOND);
  platform::PlayerPrefs::SetInt(LOCAL_OFFSET_PREF_KEY, seconds);
  // Kept now, on the preferences' background writer, rather than by the quit's save, which the exit
  // would wait for; an offset the file holds already writes nothing.
  platform::PlayerPrefs::Save();
  Invalidate();
}

}  // namespace hollin
