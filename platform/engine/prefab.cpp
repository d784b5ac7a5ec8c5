/*
 * Keeps the table of named prefabs and turns a prefab into live objects. Registrars fill the table
 * during static initialisation, lookups hand out references into it, and both Instantiate
 * overloads leave the building to ObjectStore. Entries are never removed, so a reference holds
 * until the table is destroyed at exit.
 */
#include "platform/engine/prefab.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/engine/game_object.h"
#include "platform/engine/object_store.h"

namespace platform {
namespace {

std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Prefabs() {
  // Local to the function so that a registrar in another source file can use it before this file's
  // own statics are set up.
  static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> prefabs;
  return prefabs;
}

}  // namespace

const Prefab& Prefab::Register(std::string name, PrefabBuilder builder) {
  if (!builder) throw std::invalid_argument("Prefab '" + name + "' registered without a builder");
  auto& prefabs = Prefabs();
  if (prefabs.find(name) != prefabs.end())
    throw std::logic_error("Prefab '" + name + "' is registered twice");
  auto owned = std::make_unique<Prefab>(name, builder);
  // Taken before the move below: the Prefab keeps its heap address when its owner goes into the
  // map.
  const Prefab& result = *owned;
  prefabs.emplace(std::move(name), std::move(owned));
  return result;
}

const Prefab* Prefab::Find(std::string_view name) {
  auto& prefabs = Prefabs();
  auto found = prefabs.find(name);
  return found == prefabs.end() ? nullptr : found->second.get();
}

const Prefab& Prefab::Get(std::string_view name) {
  const Prefab* prefab = Find(name);
  if (!prefab) throw std::out_of_range("Prefab '" + std::string(name) + "' is not registered");
  return *prefab;
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
  return &ObjectStore::Get().BuildPrefab(prefab, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Object::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  return &ObjectStore::Get().BuildPrefab(prefab, parent, false, &position, &rotation);
}

}  // namespace platform
