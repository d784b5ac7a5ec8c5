/*
 * Looks templates up by component type with a linear scan, and reports the required types which
 * that same lookup can't serve.
 */
#include "merge_board/configs/slot_view_components_config.h"

namespace hollin {

const platform::PrefabReference* SlotViewComponentsConfig::FindTemplate(
    std::string_view componentType) const {
  for (const SlotViewComponentTemplate& entry : templates) {
    // An entry with an empty template is passed over, so a later entry of the same type can still
    // match.
    if (entry.componentType == componentType && !entry.template_.empty()) return &entry.template_;
  }
  return nullptr;
}

std::vector<std::string> SlotViewComponentsConfig::MissingTemplates(
    const std::vector<std::string>& required) const {
  std::vector<std::string> missing;
  for (const std::string& type : required) {
    if (FindTemplate(type) == nullptr) missing.push_back(type);
  }
  return missing;
}

}  // namespace hollin
