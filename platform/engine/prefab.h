#pragma once
// Templates are C++ builder functions registered by name. A builder makes the root object under the
// given parent (null: at the root of the current scene) with its components and children, and
// returns it; Instantiate names the root after the prefab.

#include <string>
#include <string_view>

#include "platform/engine/object.h"

namespace platform {

using PrefabBuilder = GameObject& (*)(Transform* parent);

class Prefab {
 public:
  Prefab(std::string name, PrefabBuilder builder) : name_(std::move(name)), builder_(builder) {}

  const std::string& name() const { return name_; }
  PrefabBuilder builder() const { return builder_; }

  // Throws std::logic_error for a name registered twice.
  static const Prefab& Register(std::string name, PrefabBuilder builder);
  // Null when no prefab has that name.
  static const Prefab* Find(std::string_view name);
  // Throws std::out_of_range naming the missing prefab.
  static const Prefab& Get(std::string_view name);

 private:
  std::string name_;
  PrefabBuilder builder_;
};

namespace detail {
struct PrefabRegistrar {
  PrefabRegistrar(const char* name, PrefabBuilder builder) { Prefab::Register(name, builder); }
};
}  // namespace detail

}  // namespace platform

#define PLATFORM_PREFAB_JOIN2(a, b) a##b
#define PLATFORM_PREFAB_JOIN(a, b) PLATFORM_PREFAB_JOIN2(a, b)
// PLATFORM_PREFAB("MergeSlotView", &BuildMergeSlotView) at namespace scope registers a prefab builder.
#define PLATFORM_PREFAB(name, builder)                                                                       \
  static const ::platform::detail::PrefabRegistrar PLATFORM_PREFAB_JOIN(platformPrefabRegistrar_, __LINE__)( \
      name, builder)
