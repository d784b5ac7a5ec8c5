#pragma once
// The game's time provider: the server time once the server-time service knows it, else the device's
// UTC clock; the player's local offset is kept in the preferences.

#include <string_view>

#include "frame/time/i_time_provider.h"

namespace hollin {

class TimeProvider : public ITimeProvider {
 public:
  static constexpr std::string_view LOCAL_OFFSET_PREF_KEY = "TimeProviderLocalOffsetValue";

  TimeProvider();

  platform::DateTimeOffset GetTime() const override;
  bool IsTimeReliable() const override;

  // Sets the local offset and stores it. An offset a clock cannot have (not whole minutes, beyond
  // ±14 h) is refused with an error log and the old one stays.
  void SetLocalTimezoneOffset(int seconds);
  platform::TimeSpan LocalOffset() const { return localOffset_; }

 protected:
  // Added to the instant; development builds shift it.
  virtual platform::TimeSpan Shift() const { return {}; }
  // Drops the value cached for this frame after a change.
  void Invalidate() const { cachedFrame_ = -1; }

 private:
  platform::TimeSpan localOffset_;
  mutable int cachedFrame_ = -1;
  mutable platform::DateTimeOffset cached_;
};

}  // namespace hollin
