#pragma once
// Remote overrides of config fields: the remote value under a key is JSON whose members replace the
// fields of the same names; absent members keep their values.
//
// Once per start, every config asset whose type name is a remote key is overwritten from that key,
// in place on the shared object the config service hands out. Only dynamically overridable types
// are overwritten: a remote key naming another config type is logged and ignored, so remote data can
// never rewrite a config its designers did not open for it. A value that is not valid for its config is
// logged and skipped, the config keeps its values and the boot goes on.

#include <string>
#include <string_view>

#include "frame/log/log.h"
#include "frame/services/abstract_service.h"
#include "frame/utils/type_name.h"
#include "platform/engine/json_error.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ConfigOverridesService : public AbstractService<ConfigOverridesService> {
 public:
  platform::async::Task<> Start() override;

  // Whether the remote configuration holds a non-empty value for the key.
  bool HasOverride(std::string_view configKey) const;

  // Overwrites the config's fields from the remote value under the key, when there is one.
  void OverrideValues(std::string_view configKey, platform::ScriptableObject& config) const;

  // The same for a plain record; include platform/engine/json.h where this is called.
  template <class T>
  void OverrideValues(std::string_view configKey, T& record) const {
    const std::string text = OverrideText(configKey);
    if (text.empty()) return;
    const platform::json::Value before = platform::json::ToValue(record);
    try {
      platform::json::FromJsonOverwrite(text, record);
    } catch (const std::exception& error) {
      platform::json::FromValueOverwrite(before, record);
      LogInvalid(configKey, TypeName<T>(), error.what());
    }
  }

 private:
  std::string OverrideText(std::string_view configKey) const;
  static void LogInvalid(std::string_view configKey, std::string_view typeName, std::string_view problem);
};

}  // namespace hollin
