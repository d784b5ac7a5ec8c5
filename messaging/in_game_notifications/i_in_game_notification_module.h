#pragma once
// The module behind one in-game notification of the HUD's list: when it ends and what a tap does. The
// list (with its configs and conditions) owns the modules; until it exists nothing lists them.

#include "platform/engine/date_time.h"

namespace hollin {

class InGameNotificationConfig;

class IInGameNotificationModule {
 public:
  virtual ~IInGameNotificationModule() = default;

  // UTC; an end below 1 Unix second means the notification has no end.
  virtual platform::DateTime NotificationEndDate() = 0;
  virtual void Initialize(const InGameNotificationConfig* config) = 0;
  virtual void OnClick() = 0;
  virtual void Dispose() = 0;
};

}  // namespace hollin
