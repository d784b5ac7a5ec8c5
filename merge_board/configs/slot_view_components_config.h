#pragma once
// The templates of the slot view components, one per component type:
//   {"templates": [{"componentType": "BackgroundComponent", "template": {"$prefab": "SlotBackground"}}, ...]}
// The board's component factory takes each component from a pool of its type's template.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

struct SlotViewComponentTemplate {
  std::string componentType;
  platform::PrefabReference template_;

  PLATFORM_RECORD_KEYS(SlotViewComponentTemplate, (componentType, "componentType"), (template_, "template"))
};

class SlotViewComponentsConfig : public platform::ScriptableObject {
 public:
  std::vector<SlotViewComponentTemplate> templates;

  // The first non-empty template listed for the type; null when there is none.
  const platform::PrefabReference* FindTemplate(std::string_view componentType) const;
  // The types of `required` that have no template, in the order given.
  std::vector<std::string> MissingTemplates(const std::vector<std::string>& required) const;

  PLATFORM_RECORD(SlotViewComponentsConfig, templates)
};

}  // namespace hollin
