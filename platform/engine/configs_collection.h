#pragma once
// The ordered list of config assets: content/configs/collection.json holds
//   [{"type": "CurrenciesConfig", "name": "CurrenciesConfig", "file": "economy/currencies.json"}, ...]
// Each entry's type is a registered config class; its file (relative to content/configs) is read
// with overwrite semantics over the class's in-code defaults, so a file lists only what differs.
// {"$asset": "Name"} references are resolved once every asset is loaded. Loading errors throw with
// the file and the field path (and the asset's type and name when its file does not read); two entries
// with one name throw
// "Multiple configurations with the same name - " + name.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace platform {

class ConfigsCollection {
 public:
  // Loaded from ContentRoot on first use, then cached.
  static ConfigsCollection& Get();
  // Loads again now (tests, the game's reload). On error the previous collection stays. Config
  // resources loaded before are dropped with the old assets they refer to.
  static ConfigsCollection& Reload();
  // Starts reading and parsing the collection's files on a worker, for the next load (the start's
  // first Get, or a Reload); that load still makes the assets in order and reports errors as if it had
  // read the files itself. What changed in between is read again.
  static void ReadAhead();
  // Counts the reloads: what was found in the collection (or its resources) under an older count points
  // at assets that are gone.
  static uint64_t Generation();

  // T derives from ScriptableObject and declares PLATFORM_RECORD. Include platform/engine/json.h
  // where this is called: it instantiates T's reader and writer.
  template <class T>
  static void RegisterType(std::string typeName) {
    static_assert(std::is_base_of_v<ScriptableObject, T>, "config classes derive from ScriptableObject");
    static_assert(json::detail::IsRecord<T>, "declare the config's fields with PLATFORM_RECORD");
    detail::RegisterScriptableObjectType(detail::MakeScriptableObjectType<T>(std::move(typeName)));
  }

  // The first asset of exactly type T, or null.
  template <class T>
  T* GetConfig() const {
    const auto& assets = OfType(typeid(T));
    return assets.empty() ? nullptr : static_cast<T*>(assets.front());
  }

  // Every asset of exactly type T, in collection order.
  template <class T>
  std::vector<T*> GetConfigs() const {
    std::vector<T*> result;
    for (ScriptableObject* asset : OfType(typeid(T))) result.push_back(static_cast<T*>(asset));
    return result;
  }

  ScriptableObject* FindByName(std::string_view name) const;
  // The file the asset of that name was read from; empty when there is none.
  std::filesystem::path FileOf(std::string_view name) const;
  // The fields that file names at its top level, in its order (a field it leaves out keeps the class's
  // default); kept from the one parse at load, so that checks of the content read no file again. Null
  // when no file was read under that name.
  const std::vector<std::string>* FileFields(std::string_view name) const;
  const std::vector<ScriptableObject*>& All() const { return order_; }

  ConfigsCollection(const ConfigsCollection&) = delete;
  ConfigsCollection& operator=(const ConfigsCollection&) = delete;
  ~ConfigsCollection();

 private:
  ConfigsCollection();
  static std::unique_ptr<ConfigsCollection> Load();
  static std::filesystem::path ListFile();
  const std::vector<ScriptableObject*>& OfType(std::type_index type) const;

  std::vector<std::unique_ptr<ScriptableObject>> owned_;
  std::vector<ScriptableObject*> order_;
  std::unordered_map<std::string, ScriptableObject*> byName_;
  std::unordered_map<std::string, std::filesystem::path> files_;
  std::unordered_map<std::string, std::vector<std::string>> fileFields_;
  std::unordered_map<std::type_index, std::vector<ScriptableObject*>> byType_;
};

}  // namespace platform
