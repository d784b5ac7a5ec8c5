#pragma once
// Remote configuration on the device: built-in defaults, the values last fetched from the backend,
// and the active values, which change only when fetched values are activated.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/enum_names.h"

namespace platform::cloud {

class LocalBackend;

PLATFORM_ENUM(ValueSource, int, StaticValue, DefaultValue, RemoteValue)
PLATFORM_ENUM(LastFetchStatus, int, NoFetchYet, Success, Failure)

struct ConfigValue {
  std::string StringValue;
  ValueSource source = ValueSource::StaticValue;

  // "1", "true", "t", "yes", "y", "on" in any letter case are true; anything else false.
  bool BooleanValue() const;
  // The text as an integer (invariant culture), else 0.
  int64_t LongValue() const;
  // The text as a number (invariant culture), else 0.
  double DoubleValue() const;
};

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  int64_t fetchTimeUnixMs = 0;  // of the last successful fetch
};

class RemoteConfig {
 public:
  // The default backend's (Backend::Default()).
  static RemoteConfig& Default();

  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  async::Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults);
  // Fetches the backend's values unless the last successful fetch is younger than `cacheExpiration`.
  // A failed fetch keeps what was fetched before and fails the task.
  async::Task<> FetchAsync(std::chrono::seconds cacheExpiration);
  // Makes the last fetched values active; false when nothing was fetched since the last activation.
  async::Task<bool> ActivateAsync();

  // The active value, else the default, else "" from StaticValue.
  ConfigValue GetValue(std::string_view key) const;
  // Active and default keys, in ordinal order.
  std::vector<std::string> Keys() const;
  std::map<std::string, ConfigValue> AllValues() const;
  FetchInfo Info() const { return info_; }

 private:
  friend class LocalBackend;
  explicit RemoteConfig(LocalBackend& backend) : backend_(backend) {}

  LocalBackend& backend_;
  std::map<std::string, std::string, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
  bool fetchedPending_ = false;
  double lastFetchRealtime_ = 0;
  FetchInfo info_;
};

}  // namespace platform::cloud
