#include "platform/cloud/installations.h"

#include <exception>
#include <utility>

#include "platform/cloud/backend.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_store.h"
#include "platform/engine/debug.h"

namespace platform::cloud {

void Installations::GetId(std::function<void(std::optional<std::string>)> onWorkerThread) {
  LocalBackend& backend = Backend::Default();
  // The device's files and the database belong to the main thread; only the answer travels.
  std::optional<std::string> id;
  try {
    id = backend.client().InstallationId();
  } catch (const CloudException& error) {
    Debug::LogWarning(std::string("The installation id cannot be kept: ") + error.what());
  }
  if (id && !backend.IsOffline()) {
    try {
      backend.server().AddInstallation(*id, backend.ServerUnixMilliseconds());
    } catch (const CloudException& error) {
      // The id stands on the device; the backend learns it at the next request.
      Debug::LogWarning(std::string("The installation could not be registered: ") + error.what());
    }
  }
  backend.RunOnWorker([callback = std::move(onWorkerThread), id = std::move(id)] { callback(id); });
}

async::Task<> Installations::DeleteAsync() {
  LocalBackend& backend = Backend::Default();
  co_await backend.Roundtrip();
  const std::string id = backend.client().InstallationId();
  backend.server().DeleteInstallation(id);
  backend.client().DeleteInstallationId();
}

void EngineServices::Initialize(std::function<void(bool ok)> onWorkerThread) {
  LocalBackend& backend = Backend::Default();
  bool ok = true;
  try {
    backend.server().Open();
  } catch (const CloudException& error) {
    Debug::LogWarning(std::string("The engine's online services did not start: ") + error.what());
    ok = false;
  }
  backend.RunOnWorker([callback = std::move(onWorkerThread), ok] { callback(ok); });
}

}  // namespace platform::cloud
