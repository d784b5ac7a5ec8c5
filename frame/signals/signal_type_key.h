#pragma once
// The signal bus's key for a type: the address of a static that exists once per type, so the same type
// gives the same key in every translation unit. For the bus's own use.

namespace hollin::signal_detail {

// A per-type address: cheaper to hash than a type_index and unique across translation units.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
  static const char key = 0;
  return &key;
}

}  // namespace hollin::signal_detail
