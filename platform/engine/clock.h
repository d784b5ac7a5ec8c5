#pragma once
// The device's clocks. The engine reads them once per frame; tests drive a FakeClock.

#include <cstdint>

#include "platform/engine/date_time.h"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  // Monotonic seconds since some fixed start.
  virtual double RealtimeSeconds() const = 0;
  // The system tick count in milliseconds (used to reseed generators).
  virtual int64_t TickCountMs() const = 0;
};

// Wall clock and steady clock of the machine.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  double RealtimeSeconds() const override;
  int64_t TickCountMs() const override;
};

// Moves only when told: the device date and the real-time clock advance together.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime start = DateTime::FromUnixSeconds(1'767'225'600));  // 2026-01-01
  DateTime UtcNow() const override { return now_; }
  double RealtimeSeconds() const override { return realtime_; }
  int64_t TickCountMs() const override { return static_cast<int64_t>(realtime_ * 1000.0); }

  void Advance(TimeSpan span);
  void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
  // Moves the device date only (the player changing the phone's clock).
  void SetUtcNow(DateTime now) { now_ = now; }

 private:
  DateTime now_;
  double realtime_ = 0;
};

}  // namespace platform
