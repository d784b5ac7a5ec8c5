#pragma once
// Hands the cloud backend to the services that read from it: remote configuration and server time.

namespace platform::cloud {
class LocalBackend;
}

namespace hollin {

class CloudSources {
 public:
  // Registers sources over `backend` with RemoteConfigService and ServerTimeService; call before they
  // start. The backend must outlive both services.
  static void Register(platform::cloud::LocalBackend& backend);
  // Both services go back to having no backend.
  static void Unregister();
};

}  // namespace hollin
