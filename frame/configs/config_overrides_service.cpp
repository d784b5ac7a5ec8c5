/*
 * Overlays JSON from the remote values hook onto the config service's cached copies. Start walks
 * the collection, takes each asset's type name as the key and passes the overridable ones to
 * OverrideValues, which restores a snapshot if the text cannot be applied. The collection's own
 * assets stay as loaded, because Cached hands out clones.
 */
#include "frame/configs/config_overrides_service.h"

#include <set>

#include "frame/configs/config_service.h"
#include "frame/configs/i_dynamically_overridable_config.h"
#include "frame/hooks/frame_hooks.h"
#include "platform/engine/configs_collection.h"
#include "platform/engine/json.h"

namespace hollin {

using platform::ScriptableObject;

platform::async::Task<> ConfigOverridesService::Start() {
  ConfigService& configs = ConfigService::Get();
  // Several assets can share one type; the set keeps the error to one per type name.
  std::set<std::string, std::less<>> refused;
  for (const ScriptableObject* asset : platform::ConfigsCollection::Get().All()) {
    const std::string_view typeName = asset->typeName();
    if (typeName.empty() || !HasOverride(typeName)) continue;
    if (dynamic_cast<const IDynamicallyOverridableConfig*>(asset) == nullptr) {
      if (refused.emplace(typeName).second) {
        Log::Error("Remote value \"" + std::string(typeName) + "\" is ignored: " + std::string(typeName) +
                   " is not a remotely overridable config.");
      }
      continue;
    }
    // The key names a type, not an asset, so two assets of one overridable type both receive the
    // same values.
    OverrideValues(typeName, configs.Cached(*asset));
  }
  return {};
}

bool ConfigOverridesService::HasOverride(std::string_view configKey) const {
  return !OverrideText(configKey).empty();
}

void ConfigOverridesService::OverrideValues(std::string_view configKey, ScriptableObject& config) const {
  const std::string text = OverrideText(configKey);
  if (text.empty()) return;
  // An overwrite that throws part-way could leave new and old fields mixed; writing this snapshot
  // back undoes that.
  const platform::json::Value before = config.ToValue();
  try {
    const auto document = platform::json::detail::ParseTextOrDiscarded(text);
    // Malformed text comes back as a discarded value, so it is turned into an exception to share
    // the handler below.
    if (document.is_discarded()) throw platform::json::JsonError("malformed JSON");
    config.FromValueOverwrite(document);
  } catch (const std::exception& error) {
    config.FromValueOverwrite(before);
    LogInvalid(configKey, config.typeName(), error.what());
  }
}

std::string ConfigOverridesService::OverrideText(std::string_view configKey) const {
  // Asked anew on each call; callers take an empty string as no override.
  return Hook<IRemoteValuesHook>::Get().GetStringValue(configKey);
}

void ConfigOverridesService::LogInvalid(std::string_view configKey, std::string_view typeName,
                                        std::string_view problem) {
  Log::Error("Remote value \"" + std::string(configKey) + "\" is not valid for " + std::string(typeName) +
             " and is skipped: " + std::string(problem));
}

}  // namespace hollin
