#pragma once
// Designer layouts of boards: text resources "data/initial_inventories/<grid name + suffix>", each one
// board record in the saved form (serializable_inventory.h).

#include <stdexcept>
#include <string>
#include <string_view>

#include "merge_engine/serialization/serializable_inventory.h"

namespace hollin {

inline constexpr const char* INITIAL_INVENTORIES_PATH_FORMAT = "data/initial_inventories/{0}";

// Thrown when a layout resource does not exist.
class InitialLayoutNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InitialInventoryLayout {
 public:
  // "data/initial_inventories/" + layout name.
  static std::string PathFor(std::string_view layoutName);
  // The record of the layout at the resource path. A missing resource throws
  // InitialLayoutNotFoundError "Initial grid setup at path '<path>' not found!"; text that is no board
  // record throws platform::json::JsonError naming the path and the field.
  static SerializableInventory LoadInventoryFromFile(const std::string& path);
};

}  // namespace hollin
