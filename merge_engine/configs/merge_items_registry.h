#pragma once
// The config asset listing every item config of the game, in registry order. Gameplay modifiers may
// register a replacement config for a template id; GetItems and GetItem then return it in place of
// the listed one until ResetOverrides.
//
// JSON: {"items": [{"$asset": "wood_0"}, {"$asset": "wood_1"}, ...]}

#include <string>
#include <unordered_map>
#include <vector>

#include "frame/configs/i_resettable_config.h"
#include "merge_engine/configs/item_config.h"
#include "merge_engine/configs/scriptable_item_config.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class MergeItemsRegistry : public platform::ScriptableObject, public IResettableConfig {
 public:
  std::vector<ScriptableItemConfig*> items;

  // Every config in registry order, replacements applied.
  std::vector<ItemConfigPtr> GetItems() const;
  // The config of that template id (or its replacement); null when none is listed or registered.
  ItemConfigPtr GetItem(const std::string& templateId) const;
  // From now on the template id answers with `config`.
  void OverrideConfig(const std::string& templateId, ItemConfigPtr config);
  // Every listed template id answers with its listed config again.
  void ResetOverrides() override;

  PLATFORM_RECORD(MergeItemsRegistry, items)

 private:
  // Built on first use from `items`, then changed by the overrides.
  const std::unordered_map<std::string, ItemConfigPtr>& Cache() const;

  mutable std::unordered_map<std::string, ItemConfigPtr> cache_;
  mutable bool cacheBuilt_ = false;
};

}  // namespace hollin
