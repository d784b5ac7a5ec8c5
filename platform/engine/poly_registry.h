#pragma once
// Polymorphic elements by type name. Config assets and records hold a base-class pointer
// (std::unique_ptr<Base> or std::shared_ptr<Base>) whose JSON form is {"$type": name, ...fields}:
//
//   PolyRegistry<IMatcher>::Get().Register<CurrencyMatcher>("CurrencyMatcher");
//
// T derives from Base, is default-constructible and a PLATFORM_RECORD. Create also accepts the
// other names the TypeRegistry knows for a registered T (full or assembly-qualified name).
// Register, ToValue and FromValue need platform/engine/json.h in the calling translation unit.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "platform/engine/json_record.h"
#include "platform/engine/type_registry.h"

namespace platform {

namespace json::detail {
template <class T>
void WriteRecordMembers(const T& record, Value& object);
template <class T>
void ReadRecordMembers(const Value& object, T& record, const Path& path, std::string_view skipKey);
}  // namespace json::detail

template <class Base>
class PolyRegistry {
  static_assert(std::is_polymorphic_v<Base>, "a polymorphic base class is needed");

 public:
  // The registry the JSON readers and writers use for Base.
  static PolyRegistry& Get() {
    static PolyRegistry registry;
    return registry;
  }

  template <class T>
  void Register(std::string name) {
    static_assert(std::is_base_of_v<Base, T>, "T must derive from the registry's base");
    static_assert(json::detail::IsRecord<T>, "declare the fields with PLATFORM_RECORD");
    for (const Entry& entry : entries_) {
      if (entry.name == name && entry.type == typeid(T)) return;
    }
    entries_.push_back(Entry{std::move(name), typeid(T),
                             []() -> std::unique_ptr<Base> { return std::make_unique<T>(); },
                             [](const Base& object, json::Value& out) {
                               json::detail::WriteRecordMembers(static_cast<const T&>(object), out);
                             },
                             [](const json::Value& in, Base& object, const json::detail::Path& path) {
                               json::detail::ReadRecordMembers(in, static_cast<T&>(object), path, "$type");
                             }});
  }

  // Null for an unknown name.
  std::unique_ptr<Base> Create(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->create() : nullptr;
  }

  // The registered name of the object's class; empty when it has none.
  std::string_view NameOf(const Base& object) const {
    const Entry* entry = Find(std::type_index(typeid(object)));
    return entry ? std::string_view(entry->name) : std::string_view();
  }

  // {"$type": name, ...fields}; throws std::logic_error for an unregistered class.
  json::Value ToValue(const Base& object) const;
  // The element's class from "$type", then its fields; throws json::JsonError for an unknown type.
  std::unique_ptr<Base> FromValue(const json::Value& element) const;
  std::unique_ptr<Base> FromValue(const json::Value& element, const json::detail::Path& path) const;

 private:
  struct Entry {
    std::string name;
    std::type_index type;
    std::unique_ptr<Base> (*create)();
    void (*write)(const Base&, json::Value&);
    void (*read)(const json::Value&, Base&, const json::detail::Path&);
  };

  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return &entry;
    }
    const TypeInfo* info = TypeRegistry::Find(name);
    return info ? Find(info->type) : nullptr;
  }

  const Entry* Find(std::type_index type) const {
    for (const Entry& entry : entries_) {
      if (entry.type == type) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
};

}  // namespace platform
