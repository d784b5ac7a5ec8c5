#pragma once
// A config asset listing condition groups for lookup by id:
// {"matchers": [{"$type": "GroupSOMatcher", "groupSOMatcherData": {"$asset": ...}}, ...]}. Disposed,
// with its groups, when the config service empties its cache.

#include <memory>
#include <string_view>
#include <vector>

#include "conditions/group_so_matcher.h"
#include "frame/configs/i_disposable_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MatchersCollection : public platform::ScriptableObject, public IDisposableConfig {
 public:
  std::vector<std::shared_ptr<IReactiveMatcher>> matchers;
  PLATFORM_RECORD(MatchersCollection, matchers)

  // The first group of that id, in list order; null when there is none.
  GroupSOMatcher* GetMatcher(std::string_view id) const;
  void Dispose() override;
};

}  // namespace hollin
