#pragma once
// The backend behind RemoteConfigService, installed with RemoteConfigService::SetSource (the cloud
// backend's source, once it is up); with none the game runs on the defaults and the local file. A fetch
// that throws is logged by the service, which keeps the values it had. The token is cancelled when the
// service is disposed.

#include <functional>
#include <map>
#include <string>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace hollin {

// The backend's remote configuration. The cloud backend registers itself here once it exists.
class IRemoteConfigSource {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~IRemoteConfigSource() = default;
  // Fetches the newest values and activates them; completes with every active value (key to text).
  virtual platform::async::Task<Values> FetchAndActivate(platform::async::CancellationToken token) = 0;
};

}  // namespace hollin
