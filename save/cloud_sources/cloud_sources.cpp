/*
 * Wraps the backend's remote configuration and functions in source objects for the two services,
 * and takes them away again.
 */
#include "save/cloud_sources/cloud_sources.h"

#include <memory>

#include "platform/cloud/local_backend.h"
#include "save/cloud_sources/cloud_remote_config_source.h"
#include "save/cloud_sources/cloud_server_time_source.h"
#include "save/remote_config/remote_config_service.h"
#include "save/server_time/server_time_service.h"

namespace hollin {

void CloudSources::Register(platform::cloud::LocalBackend& backend) {
  // The source keeps a reference into the backend, so sharing its ownership does not keep the
  // backend alive.
  RemoteConfigService::SetSource(std::make_shared<CloudRemoteConfigSource>(backend.remoteConfig()));
  ServerTimeService::SetSource(std::make_shared<CloudServerTimeSource>(backend.functions()));
}

void CloudSources::Unregister() {
  RemoteConfigService::SetSource(nullptr);
  ServerTimeService::SetSource(nullptr);
}

}  // namespace hollin
