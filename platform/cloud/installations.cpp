#include "platform/cloud/installations.h"

#include <exception>
#include <utility>

#include "platform/cloud/backend.h"
#include "platform/cloud/client_store.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_api.h"
#include "platform/engine/debug.h"
#include "platform/engine/main_thread_dispatcher.h"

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
    if (backend.IsRemote()) {
      // The id stands on the device; the backend learns it at the next request if this one fails.
      backend.Send([installId = *id](ServerApi& api) { api.AddInstallation(installId); });
    } else {
      try {
        backend.api().AddInstallation(*id);
      } catch (const CloudException& error) {
        Debug::LogWarning(std::string("The installation could not be registered: ") + error.what());
      }
    }
  }
  backend.RunOnWorker([callback = std::move(onWorkerThread), id = std::move(id)] { callback(id); });
}

async::Task<> Installations::DeleteAsync() {
  LocalBackend& backend = Backend::Default();
  const std::string id = backend.client().InstallationId();
  LocalBackend::Work<void> erase = [id](ServerApi& api, const std::string&) { api.DeleteInstallation(id); };
  co_await backend.Exchange(std::move(erase));
  backend.client().DeleteInstallationId();
}

void EngineServices::Initialize(std::function<void(bool ok)> onWorkerThread) {
  LocalBackend& backend = Backend::Default();
  if (backend.IsRemote()) {
    // Reaching the server blocks: it happens on the worker, whose answer the callback gets there.
    backend.RunOnWorker([api = &backend.api(), callback = std::move(onWorkerThread)] {
      bool ok = true;
      try {
        api->Open();
      } catch (const CloudException& error) {
        MainThreadDispatcher::Post([text = std::string(error.what())] {
          Debug::LogWarning("The engine's online services did not start: " + text);
        });
        ok = false;
      }
      callback(ok);
    });
    return;
  }
  bool ok = true;
  try {
    backend.api().Open();
  } catch (const CloudException& error) {
    Debug::LogWarning(std::string("The engine's online services did not start: ") + error.what());
    ok = false;
  }
  backend.RunOnWorker([callback = std::move(onWorkerThread), ok] { callback(ok); });
}

}  // namespace platform::cloud
