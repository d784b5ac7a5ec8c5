/*
 * Appends shared properties in call order, without checking for duplicates of a kind.
 */
#include "merge_engine/configs/scriptable_item_config.h"

namespace hollin {

void ScriptableItemConfig::AddCustomProperty(std::shared_ptr<ICustomItemProperty> property) {
  if (property) customItemProperties.push_back(std::move(property));
}

}  // namespace hollin
