#pragma once
// The board's item-info button opens the item info screen through Hook<IItemInfoHook>. The screen's
// controller installs itself when it initialises and takes itself back when it closes; until then the
// button opens nothing.

#include <string>

#include "merge_engine/items/merge_item.h"

namespace hollin {

class IItemInfoHook {
 public:
  virtual ~IItemInfoHook() = default;
  virtual void ShowItemInfo(const std::string& /*templateId*/) {}
  virtual void ShowTransformerItemInfo(const MergeItemPtr& /*item*/) {}
};

}  // namespace hollin
