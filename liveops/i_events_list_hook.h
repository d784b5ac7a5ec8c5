#pragma once
// The events list screen as the game reads it: the event whose card is focused, and the event raised
// when a card takes the focus. Reached through Hook<IEventsListHook>; its scene controller installs it
// while it exists, and until then no card is focused.

#include <string>

#include "platform/engine/event.h"

namespace hollin {

class IEventsListHook {
 public:
  virtual ~IEventsListHook() = default;
  virtual std::string CurrentlyFocusedEventCode() const { return {}; }
  // (focused event code)
  platform::Event<const std::string&> OnSetCardFocus;
};

}  // namespace hollin
