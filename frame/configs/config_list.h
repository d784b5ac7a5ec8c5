#pragma once
// A config asset that is a list of entries. A concrete list declares its record itself:
//   class RewardViewList : public ConfigList<RewardViewEntry> { PLATFORM_RECORD(RewardViewList, data) };

#include <functional>
#include <vector>

#include "platform/engine/scriptable_object.h"

namespace hollin {

template <class TEntry>
class ConfigList : public platform::ScriptableObject {
 public:
  std::vector<TEntry> data;

  // The first entry the predicate accepts, or null.
  const TEntry* GetConfig(const std::function<bool(const TEntry&)>& predicate) const {
    for (const TEntry& entry : data) {
      if (predicate(entry)) return &entry;
    }
    return nullptr;
  }
};

}  // namespace hollin
