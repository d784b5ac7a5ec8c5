#pragma once
// Assets named by an address ({"$address": "audio/default_theme"} in config files), loaded
// asynchronously: a load completes at the start of the next frame (Initialization phase). The address
// is a resource path (Resources::Load) or, failing that, the name of a config asset in the configs
// collection. Loads of one address share one cached task, so they give the same object, at once when
// it is loaded already; Release drops the address from the cache, and the next load starts anew.
// A missing asset faults the load and stays cached until Release.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/async/task.h"
#include "platform/engine/asset_refs.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/resources.h"

namespace platform::async {

class AssetLoader {
 public:
  // T is TextAsset or a config class.
  template <class T>
  static Task<T*> LoadAssetAsync(const AssetReference& reference);
  static void Release(const AssetReference& reference);

 private:
  using Finder = Object* (*)(std::string_view address);

  static Task<Object*> LoadObject(const std::string& address, Finder find);
  [[noreturn]] static void ThrowWrongType(const std::string& address);

  template <class T>
  static Object* Find(std::string_view address) {
    if (T* resource = Resources::Load<T>(address)) return resource;
    if constexpr (std::is_base_of_v<ScriptableObject, T>) {
      return dynamic_cast<T*>(ConfigsCollection::Get().FindByName(address));
    }
    return nullptr;
  }
};

template <class T>
Task<T*> AssetLoader::LoadAssetAsync(const AssetReference& reference) {
  std::string address = reference.address;  // the reference need not outlive the first suspension
  Object* asset = co_await LoadObject(address, &Find<T>);
  T* typed = dynamic_cast<T*>(asset);
  if (!typed) ThrowWrongType(address);
  co_return typed;
}

}  // namespace platform::async
