#pragma once
// The handler of the condition demo's groups: it names its entry and reacts to nothing. In a config
// file: {"$type": "DemoReactiveMatchersGroupHandler", "handlerId": "..."}.

#include <string>

#include "conditions/reactive_matchers_group.h"
#include "platform/engine/json_record.h"

namespace hollin {

class DemoReactiveMatchersGroupHandler final : public IReactiveMatchersGroupHandler {
 public:
  std::string handlerId;
  PLATFORM_RECORD(DemoReactiveMatchersGroupHandler, handlerId)

  void MatchersStateChangedHandler(bool /*state*/) override {}
};

}  // namespace hollin
