#pragma once
// A control a tutorial may have to lock: it raises a click with itself as the argument and can be
// enabled and disabled from code.

#include "platform/engine/delegate.h"

namespace hollin {

class IClickable {
 public:
  using ClickHandler = platform::Delegate<void(IClickable&)>;

  virtual ~IClickable() = default;
  virtual void AddOnClick(ClickHandler handler) = 0;
  virtual void RemoveOnClick(const ClickHandler& handler) = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace hollin
