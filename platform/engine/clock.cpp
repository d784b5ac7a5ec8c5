/*
 * Reads the machine's clocks for the engine, and moves the fake clock's date and real time by one
 * span.
 */
#include "platform/engine/clock.h"

#include <chrono>

namespace platform {

DateTime SystemClock::UtcNow() const {
  using namespace std::chrono;
  auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // Ten ticks make a microsecond, so 1,500 µs after the epoch adds 15,000 ticks.
  return DateTime{DateTime::UNIX_EPOCH_TICKS + since * 10, DateTimeKind::Utc};
}

double SystemClock::RealtimeSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::TickCountMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

FakeClock::FakeClock(DateTime start) : now_(start) {
  // Whatever kind the start carries, the fake date is UTC.
  now_.kind = DateTimeKind::Utc;
}

void FakeClock::Advance(TimeSpan span) {
  now_ = now_ + span;
  realtime_ += span.TotalSeconds();
}

}  // namespace platform
