#pragma once
// The plain class name of a type, as the game's texts show it ("InventoryService"): no namespaces.

#include <string>
#include <typeinfo>

namespace hollin {

std::string PlainTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return PlainTypeName(typeid(T));
}

}  // namespace hollin
