#pragma once
// A designer list of other assets of mixed types.

#include <string>
#include <vector>

#include "frame/log/log.h"
#include "frame/utils/type_name.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ObjectValues : public platform::ScriptableObject {
 public:
  std::vector<platform::ScriptableObject*> values;
  PLATFORM_RECORD(ObjectValues, values)

  // False outside `values`; an entry that is not a T logs a warning naming T and gives false.
  template <class T>
  bool TryGetAtIndex(int index, T*& value) const {
    value = nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return false;
    value = dynamic_cast<T*>(values[static_cast<std::size_t>(index)]);
    if (value == nullptr) WarnNotOfType(index, TypeName<T>());
    return value != nullptr;
  }

 private:
  void WarnNotOfType(int index, const std::string& typeName) const;
};

}  // namespace hollin
