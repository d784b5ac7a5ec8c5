#pragma once
// The contract every condition shares: evaluated at any time, watching its source only while somebody
// listens, telling its listeners only when its result flips, and writing and reading its own settings as
// JSON. It sits in the frame so that the feature service can watch the condition groups its config names;
// the conditions themselves (the matcher base, groups, schedules, the wire format) live in conditions/.
//
// Config files name a matcher by its registered type: {"$type": "DaysOfWeekMatcher", ...settings}.

#include <string>
#include <string_view>

#include "platform/engine/delegate.h"

namespace hollin {

class IReactiveMatcher;

// (the matcher whose result changed, its new result). Two handlers are equal when they call the same
// operation on the same receiver, so a handler built anew from both removes the earlier one.
using MatcherStateChangedHandler = platform::Delegate<void(IReactiveMatcher&, bool)>;

class IReactiveMatcher {
 public:
  virtual ~IReactiveMatcher() = default;
  // Evaluates the condition now; never changes whether the matcher watches.
  virtual bool Matches() = 0;
  // Adds a listener (the same one may be added twice); returns the current result.
  virtual bool Subscribe(const MatcherStateChangedHandler& handler) = 0;
  // Removes the last added copy equal to the handler; nothing when there is none.
  virtual void Unsubscribe(const MatcherStateChangedHandler& handler) = 0;
  // The matcher's own settings as JSON; matchers that hold config references throw.
  virtual std::string Serialize() const = 0;
  // Overwrites the settings present in the text; a text that does not read is logged and changes nothing.
  virtual void Deserialize(std::string_view json) = 0;
};

}  // namespace hollin
