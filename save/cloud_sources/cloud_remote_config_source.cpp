#include "save/cloud_sources/cloud_remote_config_source.h"

#include <chrono>

#include "platform/cloud/remote_config.h"

namespace hollin {

platform::async::Task<IRemoteConfigSource::Values> CloudRemoteConfigSource::FetchAndActivate(
    platform::async::CancellationToken token) {
  // The service fetches once per start, so a cached fetch would only hide the operator's changes.
  co_await remoteConfig_.FetchAsync(std::chrono::seconds(0));
  token.ThrowIfCancellationRequested();
  co_await remoteConfig_.ActivateAsync();
  token.ThrowIfCancellationRequested();
  Values values;
  for (const auto& [key, value] : remoteConfig_.AllValues()) {
    if (value.source == platform::cloud::ValueSource::RemoteValue) values.emplace(key, value.StringValue);
  }
  co_return values;
}

}  // namespace hollin
