/*
 * Turns configs and their custom properties into save records, and a property record back into a
 * live property. FromConfig copies the config's identity and calls FromProperty for each property
 * it holds; GetCustomProperty is the way back for a single entry. Both directions use the same
 * property registry, so the kinds must be registered first, which each method sees to itself. The
 * type name is kept beside the JSON text, so "$type" is taken out on writing and put back on
 * reading.
 */
#include "merge_engine/factory/dynamic_item_data.h"

#include <stdexcept>

#include "frame/log/log.h"
#include "merge_engine/configs/generator_item_config.h"
#include "merge_engine/merge_engine_types.h"
#include "platform/engine/json.h"

namespace hollin {

DynamicItemPropertyData DynamicItemPropertyData::FromProperty(const ICustomItemProperty& property) {
  RegisterMergeEngineTypes();
  const platform::TypeInfo* info = platform::TypeRegistry::Find(std::type_index(typeid(property)));
  if (info == nullptr) {
    throw std::logic_error(std::string("Custom item property without a registered type name: ") +
                           typeid(property).name());
  }
  platform::json::Value fields = platform::PolyRegistry<ICustomItemProperty>::Get().ToValue(property);
  fields.erase("$type");
  DynamicItemPropertyData data;
  data.type = info->assemblyQualifiedName;
  data.data = fields.dump();
  return data;
}

std::shared_ptr<ICustomItemProperty> DynamicItemPropertyData::GetCustomProperty() const {
  RegisterMergeEngineTypes();
  auto& registry = platform::PolyRegistry<ICustomItemProperty>::Get();
  if (!registry.Create(type)) {
    Log::Error("Unknown custom item property type '" + type + "' in a dynamic item; the property is skipped");
    return nullptr;
  }
  try {
    // Empty text is read as {} instead of failing in the parser.
    platform::json::Value element = data.empty() ? platform::json::Value::object()
                                                 : platform::json::FromJson<platform::json::Value>(data);
    // Text such as [1] parses but cannot carry a "$type" key; the throw gives it the same log and
    // null as broken JSON.
    if (!element.is_object()) throw platform::json::JsonError("expected an object");
    element["$type"] = type;
    return registry.FromValue(element);
  } catch (const platform::json::JsonError& error) {
    Log::Error("Custom item property '" + type + "' of a dynamic item does not read (" + error.what() +
               "); the property is skipped");
    return nullptr;
  }
}

DynamicItemData DynamicItemData::FromConfig(const IItemConfig& config) {
  DynamicItemData data;
  data.id = config.TemplateId();
  data.tier = config.Tier();
  data.family = config.Family();
  if (const auto* generator = dynamic_cast<const IGeneratorItemConfig*>(&config)) {
    data.sequenceDefinition = generator->SequenceDefinition();
  }
  for (const auto& property : config.CustomProperties()) {
    // Null entries get no record. A property of an unregistered kind throws out of FromConfig, so
    // the config then gets no record at all.
    if (property) data.itemProperties.push_back(DynamicItemPropertyData::FromProperty(*property));
  }
  return data;
}

}  // namespace hollin
