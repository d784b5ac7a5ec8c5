/*
 * Turns a layout name into a resource path, and the text at such a path into a board record;
 * absent text and text that does not parse both surface as exceptions carrying the path.
 */
#include "merge_engine/serialization/initial_inventory_layout.h"

#include "platform/engine/json.h"
#include "platform/engine/resources.h"
#include "platform/engine/text/format.h"

namespace hollin {

std::string InitialInventoryLayout::PathFor(std::string_view layoutName) {
  return platform::Format(INITIAL_INVENTORIES_PATH_FORMAT, layoutName);
}

SerializableInventory InitialInventoryLayout::LoadInventoryFromFile(const std::string& path) {
  const auto* text = platform::Resources::Load<platform::TextAsset>(path);
  if (text == nullptr)
    throw InitialLayoutNotFoundError("Initial grid setup at path '" + path + "' not found!");
  try {
    return platform::json::FromJson<SerializableInventory>(text->text());
  } catch (const platform::json::JsonError& error) {
    // Rethrown as the same type, so handlers of JsonError still match.
    throw platform::json::JsonError("Initial grid setup at path '" + path + "': " + error.what());
  }
}

}  // namespace hollin
