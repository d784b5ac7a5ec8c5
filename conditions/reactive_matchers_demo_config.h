#pragma once
// What the condition demo builds: one All group per entry, over the entry's matchers, told to the
// entry's handler.
// {"entries": [{"matchers": [{"$type": ...}], "handler": {"$type": "DemoReactiveMatchersGroupHandler",
// "handlerId": ...}}]}

#include <memory>
#include <vector>

#include "conditions/reactive_matchers_group.h"
#include "frame/features/i_reactive_matcher.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct ReactiveMatchersDemoConfigEntry {
  std::vector<std::shared_ptr<IReactiveMatcher>> matchers;
  std::shared_ptr<IReactiveMatchersGroupHandler> handler;
  PLATFORM_RECORD(ReactiveMatchersDemoConfigEntry, matchers, handler)

  const std::vector<std::shared_ptr<IReactiveMatcher>>& Matchers() const { return matchers; }
  IReactiveMatchersGroupHandler* Handler() const { return handler.get(); }
};

class ReactiveMatchersDemoConfig : public platform::ScriptableObject {
 public:
  std::vector<ReactiveMatchersDemoConfigEntry> entries;
  PLATFORM_RECORD(ReactiveMatchersDemoConfig, entries)

  const std::vector<ReactiveMatchersDemoConfigEntry>& Entries() const { return entries; }
};

}  // namespace hollin
