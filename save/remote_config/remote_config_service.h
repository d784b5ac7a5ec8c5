#pragma once
// Remote configuration: text values by lower_snake key.
//
// One merged dictionary answers every getter: the built-in defaults, then the backend's active values,
// then the developer's local file `remote_config.json` in the data folder (a JSON object; strings are
// taken as they are, other values as their JSON text). Start reads the file and waits at most 2500 ms
// (real time) for the backend; a fetch that ends later still activates its values. Every activation
// fires RemoteConfigValuesActivatedSignal. A malformed file or a failed fetch is logged and the game
// goes on with what it has.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/hooks/frame_hooks.h"
#include "frame/services/abstract_service.h"
#include "save/remote_config/i_remote_config_source.h"

namespace hollin {

// While it exists it answers the frame's remote values (IRemoteValuesHook).
class RemoteConfigService : public AbstractService<RemoteConfigService>, public IRemoteValuesHook {
 public:
  using Values = IRemoteConfigSource::Values;

  static constexpr int FETCH_TIMEOUT_MS = 2500;
  static constexpr std::string_view LOCAL_VALUES_FILE = "remote_config.json";
  static constexpr std::string_view HIGH_END_DEVICE_KEY = "high_end_device";

  // The backend to fetch from; none: built-in defaults and the local file only.
  static void SetSource(std::shared_ptr<IRemoteConfigSource> source);
  static std::shared_ptr<IRemoteConfigSource> Source();

  RemoteConfigService();
  ~RemoteConfigService() override;

  platform::async::Task<> Start() override;

  // The active value, else the built-in default, else "".
  std::string GetStringValue(std::string_view key) const override;
  std::string GetValue(std::string_view key) const { return GetStringValue(key); }
  // The value read as a number (invariant culture), else the default.
  int32_t GetIntValue(std::string_view key, int32_t defaultValue) const;
  float GetFloatValue(std::string_view key, float defaultValue) const;
  // True only for "true" (any letter case, white space around); the default for an absent key.
  bool GetBooleanValue(std::string_view key, bool defaultValue = false) const;

  bool HasKey(std::string_view key) const;
  // Keys starting with the prefix (ordinal), in ordinal order.
  std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const;
  // Every value, for the debug tools.
  const Values& GetAllValues() const { return merged_; }

  // "high_end_device" reads as the integer 1; set at each activation.
  bool IsHighEndDevice() const { return isHighEndDevice_; }

 private:
  platform::async::Task<> Fetch(std::shared_ptr<IRemoteConfigSource> source);
  void Activate();
  static Values ReadLocalValues();

  Values remote_;
  Values local_;
  Values merged_;
  bool isHighEndDevice_ = false;
  bool started_ = false;
};

}  // namespace hollin
