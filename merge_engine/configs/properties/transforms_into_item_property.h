#pragma once
// The template id this item turns into (when it is used up or transformed).

#include <string>

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class TransformsIntoItemProperty : public ICustomItemProperty {
 public:
  std::string transformsIntoId;

  PLATFORM_RECORD(TransformsIntoItemProperty, transformsIntoId)
};

}  // namespace hollin
