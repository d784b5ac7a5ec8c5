/*
 * Holds one process-wide table of type names and answers lookups by C++ type or by any of three
 * name forms. Add validates a registration, stores one TypeInfo and points four indexes at it. The
 * Find overloads return null for what they don't know, while Require, behind the header's
 * templates, turns that into an exception.
 */
#include "platform/engine/type_registry.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace platform {
namespace {

// The maps hold pointers into the deque, whose elements don't move when others are appended at the
// end. The less<> comparators allow lookup by string_view without building a string.
struct Registry {
  std::deque<TypeInfo> infos;  // stable addresses
  std::unordered_map<std::type_index, const TypeInfo*> byType;
  std::map<std::string, const TypeInfo*, std::less<>> byFullName;
  std::map<std::string, const TypeInfo*, std::less<>> byQualifiedName;
  std::map<std::string, const TypeInfo*, std::less<>> byShortName;  // null: shared by several types
};

// Never destroyed: registrations may come from static initialisers and lookups from static teardown.
Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

// Cuts after the last "." or "+", so "A.B+C" gives "C"; a name with neither is its own short name.
std::string ShortNameOf(const std::string& fullName) {
  std::size_t cut = fullName.find_last_of(".+");
  return cut == std::string::npos ? fullName : fullName.substr(cut + 1);
}

// A missing key and a stored null look the same to the caller, which is how a shared short name
// comes to read as unknown.
const TypeInfo* FindIn(const std::map<std::string, const TypeInfo*, std::less<>>& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

void TypeRegistry::Add(std::type_index type, std::string fullName, std::string assembly) {
  auto& registry = TheRegistry();
  if (fullName.empty() || assembly.empty()) {
    throw std::logic_error("A registered type needs a full name and an assembly");
  }
  // Built before fullName and assembly are moved into the new entry.
  std::string qualified =
      fullName + ", " + assembly + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  if (auto it = registry.byType.find(type); it != registry.byType.end()) {
    if (it->second->assemblyQualifiedName == qualified) return;
    throw std::logic_error("Type " + it->second->fullName +
                           " is already registered; cannot register it again as " + fullName);
  }
  // All checks come before the first insertion, so a refused registration leaves the indexes
  // untouched.
  if (FindIn(registry.byFullName, fullName)) {
    throw std::logic_error("Type name " + fullName + " is already registered for another type");
  }
  TypeInfo& info = registry.infos.emplace_back(
      TypeInfo{type, std::move(fullName), std::move(assembly), {}, std::move(qualified)});
  info.shortName = ShortNameOf(info.fullName);
  registry.byType.emplace(type, &info);
  registry.byFullName.emplace(info.fullName, &info);
  registry.byQualifiedName.emplace(info.assemblyQualifiedName, &info);
  auto [shortIt, inserted] = registry.byShortName.emplace(info.shortName, &info);
  // The second type with this short name blanks the entry instead of removing it. With the key
  // still present, a third one fails to insert as well and the name stays ambiguous.
  if (!inserted) shortIt->second = nullptr;
}

const TypeInfo& TypeRegistry::Require(std::type_index type) {
  if (const TypeInfo* info = Find(type)) return *info;
  throw std::logic_error(std::string("Type is not registered with the type registry: ") + type.name());
}

const TypeInfo* TypeRegistry::Find(std::string_view anyForm) {
  auto& registry = TheRegistry();
  // The most specific form goes first. A type whose full name is just "Matcher" is still found by
  // it when "A.Matcher" has made that short name ambiguous.
  if (const TypeInfo* info = FindIn(registry.byQualifiedName, anyForm)) return info;
  if (const TypeInfo* info = FindIn(registry.byFullName, anyForm)) return info;
  return FindIn(registry.byShortName, anyForm);
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& registry = TheRegistry();
  auto it = registry.byType.find(type);
  return it == registry.byType.end() ? nullptr : it->second;
}

}  // namespace platform
