#pragma once
// Base of config assets: plain data objects loaded from JSON (ConfigsCollection, Resources). A config
// class derives from ScriptableObject, declares its fields with PLATFORM_RECORD and is registered by
// type name (ConfigsCollection::RegisterType); its JSON form, overwrite reading and copies then work
// through a ScriptableObject reference.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/engine/json_fwd.h"
#include "platform/engine/object.h"

namespace platform {

class ScriptableObject : public Object {
 public:
  ScriptableObject();
  ~ScriptableObject() override;

  // The name the class was registered under; empty for an unregistered class.
  std::string_view typeName() const;

  // The serialised fields, in the engine writer's form.
  json::Value ToValue() const;
  // Members present replace the fields, absent ones keep them; throws json::JsonError.
  void FromValueOverwrite(const json::Value& value);
  // A new object of the same class and name whose fields are what a JSON copy of this one's would hold
  // (config references still point at the same assets), copied without the document where the field
  // types allow. Throws std::logic_error for an unregistered class.
  std::unique_ptr<ScriptableObject> Clone() const;

  // A live config asset by its run-time instance id, or null.
  static ScriptableObject* FindByInstanceId(int instanceId);
};

namespace detail {

struct ScriptableObjectType {
  std::string name;
  std::type_index type;
  std::unique_ptr<ScriptableObject> (*create)();
  json::Value (*write)(const ScriptableObject&);
  void (*read)(const json::Value&, ScriptableObject&);
  // Into a newly made object of the class: what read(write(from)) gives.
  void (*copy)(const ScriptableObject& from, ScriptableObject& to);
};

// Same type under the same name again does nothing; a clash throws std::logic_error.
void RegisterScriptableObjectType(ScriptableObjectType type);
const ScriptableObjectType* FindScriptableObjectType(std::string_view name);
const ScriptableObjectType* FindScriptableObjectType(std::type_index type);

// The entry for T. Instantiating it needs platform/engine/json.h in the translation unit.
template <class T>
ScriptableObjectType MakeScriptableObjectType(std::string name) {
  return ScriptableObjectType{
      std::move(name),
      typeid(T),
      []() -> std::unique_ptr<ScriptableObject> { return std::make_unique<T>(); },
      [](const ScriptableObject& object) { return json::ToValue(static_cast<const T&>(object)); },
      [](const json::Value& value, ScriptableObject& object) {
        json::FromValueOverwrite(value, static_cast<T&>(object));
      },
      [](const ScriptableObject& from, ScriptableObject& to) {
        json::CopyThroughFields(static_cast<const T&>(from), static_cast<T&>(to));
      }};
}

}  // namespace detail
}  // namespace platform
