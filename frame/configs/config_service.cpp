/*
 * Hands out one clone per collection asset and builds the messages for missing or mistyped
 * configs. The typed loaders find an asset in ConfigsCollection and go through Cached, which
 * clones it on first request and keeps the clone under the asset's address. References given out
 * last until ClearCache destroys the clones, so they must not be kept beyond it.
 */
#include "frame/configs/config_service.h"

#include <exception>

#include "frame/configs/i_disposable_config.h"
#include "platform/engine/debug.h"

namespace hollin {

using platform::ConfigsCollection;
using platform::ScriptableObject;

ConfigService::ConfigService() = default;

platform::async::Task<> ConfigService::Start() {
  ConfigsCollection::Get();
  return {};
}

void ConfigService::OnApplicationQuit() {
  ClearCache();
}

void ConfigService::Dispose() {
  ClearCache();
  AbstractService::Dispose();
}

ScriptableObject& ConfigService::Cached(const ScriptableObject& asset) {
  auto found = cache_.find(&asset);
  // The map holds the clone by unique_ptr, so its address stays fixed when the map rehashes and
  // earlier references survive later loads.
  if (found == cache_.end()) found = cache_.emplace(&asset, asset.Clone()).first;
  return *found->second;
}

// Can run at quit and again in Dispose: the second pass finds cache_ empty, so no clone is
// disposed twice.
void ConfigService::ClearCache() {
  for (auto& [asset, config] : cache_) {
    if (auto* disposable = dynamic_cast<IDisposableConfig*>(config.get())) {
      try {
        disposable->Dispose();
      } catch (...) {
        platform::Debug::LogException(std::current_exception());
      }
    }
  }
  cache_.clear();
}

const ScriptableObject& ConfigService::RequireNamed(std::string_view assetName) const {
  const ScriptableObject* asset = ConfigsCollection::Get().FindByName(assetName);
  if (asset == nullptr) throw std::logic_error(MissingNameMessage(assetName));
  return *asset;
}

std::string ConfigService::MissingTypeMessage(const std::string& typeName) {
  return "Configuration of type " + typeName + " is not added to ConfigsCollection.";
}

std::string ConfigService::MissingNameMessage(std::string_view assetName) {
  return "Configuration " + std::string(assetName) + " is not added to ConfigsCollection.";
}

std::string ConfigService::InvalidCastMessage(const ScriptableObject& config, const std::string& typeName) {
  return "Unable to cast object of type '" + std::string(config.typeName()) + "' to type '" + typeName + "'.";
}

}  // namespace hollin
