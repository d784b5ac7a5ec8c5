#pragma once
// The game's configs, by type or by asset name, from the configs collection.
//
// Each asset is copied once, on first load, and that copy is the one object every later reader of
// the asset gets; only dynamically overridable types hand it out for changing. Missing configs are
// programming or content errors and throw:
//   "Configuration of type " + type name + " is not added to ConfigsCollection."
//   "Configuration " + name + " is not added to ConfigsCollection."
// Two assets of one name stop the collection from loading:
//   "Multiple configurations with the same name - " + name
// The cache is emptied (disposable configs disposed first) when the service is disposed and at quit.
// The config types are registered by the app (or the test) before the collection first loads.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "frame/configs/i_dynamically_overridable_config.h"
#include "frame/services/abstract_service.h"
#include "frame/utils/type_name.h"
#include "platform/engine/configs_collection.h"

namespace hollin {

// Configs are read through const references, except the ones that may be changed in place.
template <class T>
using ConfigRef = std::conditional_t<std::is_base_of_v<IDynamicallyOverridableConfig, T>, T&, const T&>;

class ConfigService : public AbstractService<ConfigService> {
 public:
  ConfigService();

  // Loads the configs collection: content errors surface at boot.
  platform::async::Task<> Start() override;
  void OnApplicationQuit() override;
  void Dispose() override;

  // The config of exactly type T (the first in the collection); a subclass does not count.
  template <class T>
  ConfigRef<T> Load() {
    T* asset = platform::ConfigsCollection::Get().GetConfig<T>();
    if (asset == nullptr) throw std::logic_error(MissingTypeMessage(ConfigTypeName<T>()));
    return static_cast<T&>(Cached(*asset));
  }

  // The config registered under the asset name; one of another type throws an invalid-cast error.
  template <class T>
  ConfigRef<T> Load(std::string_view assetName) {
    platform::ScriptableObject& cached = Cached(RequireNamed(assetName));
    T* typed = dynamic_cast<T*>(&cached);
    if (typed == nullptr) throw std::logic_error(InvalidCastMessage(cached, ConfigTypeName<T>()));
    return *typed;
  }

  // What Load gives, or null without the service or without a config of type T (a test's or a
  // trimmed content's absent asset).
  template <class T>
  static std::remove_reference_t<ConfigRef<T>>* LoadIfPresent() {
    ConfigService* service = TryGet();
    if (service == nullptr || platform::ConfigsCollection::Get().GetConfig<T>() == nullptr) return nullptr;
    return &service->Load<T>();
  }

  // Every config of exactly type T, in collection order.
  template <class T>
  std::vector<std::conditional_t<std::is_base_of_v<IDynamicallyOverridableConfig, T>, T*, const T*>>
  LoadAll() {
    std::vector<std::conditional_t<std::is_base_of_v<IDynamicallyOverridableConfig, T>, T*, const T*>>
        configs;
    for (T* asset : platform::ConfigsCollection::Get().GetConfigs<T>()) {
      configs.push_back(&static_cast<T&>(Cached(*asset)));
    }
    return configs;
  }

  // Whether a config of type T is registered under the asset name.
  template <class T>
  bool Has(std::string_view assetName) const {
    return dynamic_cast<const T*>(platform::ConfigsCollection::Get().FindByName(assetName)) != nullptr;
  }

  // The shared copy of a collection asset: the object Load gives for it.
  platform::ScriptableObject& Cached(const platform::ScriptableObject& asset);

  void ClearCache();

  static std::string MissingTypeMessage(const std::string& typeName);
  static std::string MissingNameMessage(std::string_view assetName);
  static std::string InvalidCastMessage(const platform::ScriptableObject& config,
                                        const std::string& typeName);

 private:
  template <class T>
  static std::string ConfigTypeName() {
    return TypeName<T>();
  }
  const platform::ScriptableObject& RequireNamed(std::string_view assetName) const;

  std::unordered_map<const platform::ScriptableObject*, std::unique_ptr<platform::ScriptableObject>> cache_;
};

}  // namespace hollin
