#pragma once
// Answers remembered per dynamic type, and dynamic_cast<T*> built on them.
//
// Component lookups cast every component of an object, most of them to a type they are not; a failing
// cast walks the whole class hierarchy comparing type names. The answer depends only on the object's
// dynamic type, whose parts sit at fixed offsets (only a virtual base seen from a constructor would not,
// and the project has none), so the first cast of each type is remembered as "no" or as the offset of
// its T part.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace platform {

namespace detail {

// `compute()`'s answer for `type`, worked out at the first ask of each type and kept for the run. Each
// thread keeps its own tables: a small direct-mapped one in front of a map of every type seen. They live
// on the heap, made at a thread's first ask: in the thread's own block, which every new thread zeroes,
// the tables of some thirty kinds of question came to 128 KB. `Tag` names the question.
template <class Tag, class Value, class Compute>
Value RememberedForType(const std::type_info* type, Compute&& compute) {
  struct Remembered {
    const std::type_info* type = nullptr;
    Value value{};
  };
  constexpr std::size_t RECENT = 64;
  struct Tables {
    std::array<Remembered, RECENT> recent{};
    std::unordered_map<const std::type_info*, Value> known;
  };
  thread_local std::unique_ptr<Tables> tables;
  if (!tables) [[unlikely]]
    tables = std::make_unique<Tables>();
  // type_info objects are at least pointer-aligned, so the low bits say nothing.
  Remembered& slot = tables->recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % RECENT];
  if (slot.type != type) {
    auto [entry, added] = tables->known.try_emplace(type);
    if (added) entry->second = compute();
    slot = {type, entry->second};
  }
  return slot.value;
}

struct RememberedCast {
  bool matches = false;
  std::ptrdiff_t offset = 0;
};

template <class T, class From>
struct CastTag {};

}  // namespace detail

template <class T, class From>
T* CachedCast(From* from) {
  static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source type");
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
    return from;
  } else {
    if (!from) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    const detail::RememberedCast cast =
        detail::RememberedForType<detail::CastTag<T, From>, detail::RememberedCast>(&typeid(*from), [from] {
          T* found = dynamic_cast<T*>(from);
          return detail::RememberedCast{
              found != nullptr,
              found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(from) : 0};
        });
    if (!cast.matches) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + cast.offset);
  }
}

// The first element of `pointers` (raw or owning pointers) that is a T, or null.
template <class T, class Range>
T* FirstCast(const Range& pointers) {
  for (const auto& pointer : pointers) {
    if (T* match = CachedCast<T>(std::to_address(pointer))) return match;
  }
  return nullptr;
}

}  // namespace platform
