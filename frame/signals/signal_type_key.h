#pragma once

namespace hollin::signal_detail {

// A per-type address: cheaper to hash than a type_index and unique across translation units.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
  static const char key = 0;
  return &key;
}

}  // namespace hollin::signal_detail
