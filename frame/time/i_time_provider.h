#pragma once
// The game's clock as the rest of the game sees it. One provider serves the process, set at boot
// (TimeProviderStatic): TimeProvider, or its cheatable variant in development builds. The time is not
// reliable until the server time is known, and may jump when it becomes known.

#include "platform/engine/date_time.h"

namespace hollin {

// The game's clock.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;

  // The current instant (the server's once known, else the device's), carrying the player's local
  // offset, so that its clock reading is local time. The same value for a whole frame. The default
  // value means that no time is available yet.
  virtual platform::DateTimeOffset GetTime() const = 0;
  // True once the server time is known.
  virtual bool IsTimeReliable() const = 0;
};

}  // namespace hollin
