#pragma once
// dynamic_cast<T*> remembered per dynamic type.
//
// Component lookups cast every component of an object, most of them to a type they are not; a failing
// cast walks the whole class hierarchy comparing type names. The answer depends only on the object's
// dynamic type, whose parts sit at fixed offsets (only a virtual base seen from a constructor would not,
// and the project has none), so the first cast of each type is remembered as "no" or as the offset of
// its T part. Each thread keeps its own tables: a small direct-mapped one in front of a map of every
// type seen.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace platform {

namespace detail {
struct RememberedCast {
  const std::type_info* type = nullptr;
  bool matches = false;
  std::ptrdiff_t offset = 0;
};
}  // namespace detail

template <class T, class From>
T* CachedCast(From* from) {
  static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source type");
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
    return from;
  } else {
    if (!from) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    constexpr std::size_t RECENT = 64;
    thread_local std::array<detail::RememberedCast, RECENT> recent;
    const std::type_info* type = &typeid(*from);
    // type_info objects are at least pointer-aligned, so the low bits say nothing.
    detail::RememberedCast& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % RECENT];
    if (slot.type != type) {
      thread_local std::unordered_map<const std::type_info*, detail::RememberedCast> known;
      auto [entry, added] = known.try_emplace(type);
      if (added) {
        T* cast = dynamic_cast<T*>(from);
        entry->second = {
            type, cast != nullptr,
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from) : 0};
      }
      slot = entry->second;
    }
    if (!slot.matches) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + slot.offset);
  }
}

}  // namespace platform
