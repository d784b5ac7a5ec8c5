#pragma once
// Marks a transformer for the board's transformer highlighting: the items it still needs light up, and
// its own arrow highlight is drawn at `scale`. Transformers without it never highlight anything.

#include "merge_engine/configs/custom_item_property.h"
#include "platform/engine/json_record.h"

namespace hollin {

class TransformerHighlightItemProperty : public IVisualCustomItemProperty {
 public:
  float scale = 1;

  PLATFORM_RECORD(TransformerHighlightItemProperty, scale)
};

}  // namespace hollin
