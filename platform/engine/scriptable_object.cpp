/*
 * Keeps two tables behind ScriptableObject: the registered config classes, found by name or by C++
 * type, and the live assets, found by instance id. Conversion to and from JSON and cloning look up
 * the object's run-time class and call the functions stored in its entry. Classes must be
 * registered before those calls, or they throw.
 */
#include "platform/engine/scriptable_object.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/json.h"

namespace platform {
namespace {

struct Types {
  std::deque<detail::ScriptableObjectType> entries;  // stable addresses
  std::map<std::string, const detail::ScriptableObjectType*, std::less<>> byName;
  std::unordered_map<std::type_index, const detail::ScriptableObjectType*> byType;
};

// Never destroyed, like the live-asset table: assets owned by static holders may outlive them otherwise.
Types& TheTypes() {
  static Types* types = new Types();
  return *types;
}

std::unordered_map<int, ScriptableObject*>& LiveAssets() {
  static auto* live = new std::unordered_map<int, ScriptableObject*>();
  return *live;
}

// typeid on a reference to a polymorphic object gives its most derived class, so a base reference
// finds the right entry.
const detail::ScriptableObjectType& RequireType(const ScriptableObject& object) {
  if (const auto* type = detail::FindScriptableObjectType(typeid(object))) return *type;
  throw std::logic_error(std::string("Config class is not registered: ") + typeid(object).name());
}

}  // namespace

ScriptableObject::ScriptableObject() {
  // The table does not own the asset; the destructor takes the entry out again so that lookups
  // never return a destroyed one.
  LiveAssets().emplace(GetInstanceID(), this);
}

ScriptableObject::~ScriptableObject() {
  LiveAssets().erase(GetInstanceID());
}

std::string_view ScriptableObject::typeName() const {
  const auto* type = detail::FindScriptableObjectType(typeid(*this));
  return type ? std::string_view(type->name) : std::string_view();
}

json::Value ScriptableObject::ToValue() const {
  return RequireType(*this).write(*this);
}

void ScriptableObject::FromValueOverwrite(const json::Value& value) {
  RequireType(*this).read(value, *this);
}

std::unique_ptr<ScriptableObject> ScriptableObject::Clone() const {
  const auto& type = RequireType(*this);
  // The new object enters the live table through its constructor. Its name is set separately from
  // the fields that type.copy handles.
  std::unique_ptr<ScriptableObject> copy = type.create();
  copy->set_name(name());
  type.copy(*this, *copy);
  return copy;
}

ScriptableObject* ScriptableObject::FindByInstanceId(int instanceId) {
  auto& live = LiveAssets();
  auto it = live.find(instanceId);
  return it == live.end() ? nullptr : it->second;
}

namespace detail {

void RegisterScriptableObjectType(ScriptableObjectType type) {
  auto& types = TheTypes();
  auto byName = types.byName.find(type.name);
  auto byType = types.byType.find(type.type);
  // Checked before anything is stored, so a throw leaves the tables unchanged. Class A as "x"
  // twice finds one entry both ways and returns; class B as "x" matches by name only and throws.
  if (byName != types.byName.end() || byType != types.byType.end()) {
    if (byName != types.byName.end() && byType != types.byType.end() && byName->second == byType->second)
      return;
    throw std::logic_error("Config type " + type.name + " clashes with an earlier registration");
  }
  // The argument is moved from here, so both indexes are built from the stored entry.
  const ScriptableObjectType& entry = types.entries.emplace_back(std::move(type));
  types.byName.emplace(entry.name, &entry);
  types.byType.emplace(entry.type, &entry);
}

const ScriptableObjectType* FindScriptableObjectType(std::string_view name) {
  auto& types = TheTypes();
  auto it = types.byName.find(name);
  return it == types.byName.end() ? nullptr : it->second;
}

const ScriptableObjectType* FindScriptableObjectType(std::type_index type) {
  auto& types = TheTypes();
  auto it = types.byType.find(type);
  return it == types.byType.end() ? nullptr : it->second;
}

}  // namespace detail
}  // namespace platform
