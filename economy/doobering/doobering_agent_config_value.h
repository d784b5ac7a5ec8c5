#pragma once
// A designer asset that names one agent config of any kind, for places that refer to an agent config by
// asset (the charged generator's property): {"value": {"$type": "FakeDooberingAgentConfig", ...}}.

#include <memory>

#include "economy/doobering/i_doobering_agent.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class DooberingAgentConfigValue final : public platform::ScriptableObject {
 public:
  std::shared_ptr<IDooberingAgentConfig> value;

  // Null when none is set.
  std::shared_ptr<const IDooberingAgentConfig> Value() const { return value; }

  PLATFORM_RECORD(DooberingAgentConfigValue, value)
};

}  // namespace hollin
