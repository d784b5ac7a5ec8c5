#pragma once
// The engine's named object layers. An unknown name is layer -1 and counts for no mask bit; a layer
// without a name has the empty name.

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::physics {

struct LayerMask {
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform::physics
