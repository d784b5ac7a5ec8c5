#pragma once
// dynamic_cast<T*> remembered per dynamic type.
//
// Component lookups cast every component of an object, most of them to a type they are not; a failing
// cast walks the whole class hierarchy comparing type names. The answer depends only on the object's
// dynamic type, whose parts sit at fixed offsets (only a virtual base seen from a constructor would not,
// and the project has none), so the first cast of each type is remembered as "no" or as the offset of
// its T part. Each thread keeps its own tables: a small direct-mapped one in front of a map of every
// type seen. They live on the heap, made at a thread's first cast: in the thread's own block, which
// every new thread zeroes, the tables of some thirty cast types came to 128 KB.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

struct CastTables {
  static constexpr std::size_t RECENT = 64;
  std::array<RememberedCast, RECENT> recent{};
  std::unordered_map<const std::type_info*, RememberedCast> known;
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
    thread_local std::unique_ptr<detail::CastTables> tables;
    if (!tables) [[unlikely]]
      tables = std::make_unique<detail::CastTables>();
    const std::type_info* type = &typeid(*from);
    // type_info objects are at least pointer-aligned, so the low bits say nothing.
    detail::RememberedCast& slot =
        tables->recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % detail::CastTables::RECENT];
    if (slot.type != type) {
      auto [entry, added] = tables->known.try_emplace(type);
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
