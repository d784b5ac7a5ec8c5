#pragma once
// dynamic_cast<T*> remembered per dynamic type.
//
// Component lookups cast every component of an object, most of them to a type they are not; a failing
// cast walks the whole class hierarchy comparing type names. The answer depends only on the object's
// dynamic type, whose parts sit at fixed offsets (only a virtual base seen from a constructor would not,
// and the project has none), so the first cast of each type is remembered as "no" or as the offset of
// its T part. Each thread keeps its own table.

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace platform {

template <class T, class From>
T* CachedCast(From* from) {
  static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source type");
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
    return from;
  } else {
    if (!from) return nullptr;
    struct Cast {
      bool matches;
      std::ptrdiff_t offset;
    };
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    thread_local std::unordered_map<const std::type_info*, Cast> known;
    auto [entry, added] = known.try_emplace(&typeid(*from));
    if (added) {
      T* cast = dynamic_cast<T*>(from);
      entry->second = {cast != nullptr,
                       cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from) : 0};
      return cast;
    }
    if (!entry->second.matches) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + entry->second.offset);
  }
}

}  // namespace platform
