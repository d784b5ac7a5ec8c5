#pragma once
// One kind of timed temporary data: the entry of `id` that lasts `durationInSeconds` once its conditions
// hold. The temporary-data service builds one condition group per config over `matchers`, whose handler
// makes the entry; without `canTriggerMultipleTimes` an id is made once per player.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/features/i_reactive_matcher.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class TemporaryDataConfig : public platform::ScriptableObject {
 public:
  std::string id;
  int64_t durationInSeconds = 0;
  bool canTriggerMultipleTimes = false;
  std::vector<std::shared_ptr<IReactiveMatcher>> matchers;
  PLATFORM_RECORD(TemporaryDataConfig, id, durationInSeconds, canTriggerMultipleTimes, matchers)
};

}  // namespace hollin
