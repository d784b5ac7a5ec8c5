#pragma once
// Remote configuration from the cloud backend: each fetch reads the backend's values and activates
// them at once (RemoteConfigService keeps its own defaults and decides when values take effect).

#include "save/remote_config/i_remote_config_source.h"

namespace platform::cloud {
class RemoteConfig;
}

namespace hollin {

class CloudRemoteConfigSource final : public IRemoteConfigSource {
 public:
  explicit CloudRemoteConfigSource(platform::cloud::RemoteConfig& remoteConfig)
      : remoteConfig_(remoteConfig) {}

  // Only the backend's own values: the built-in defaults are RemoteConfigService's.
  platform::async::Task<Values> FetchAndActivate(platform::async::CancellationToken token) override;

 private:
  platform::cloud::RemoteConfig& remoteConfig_;
};

}  // namespace hollin
