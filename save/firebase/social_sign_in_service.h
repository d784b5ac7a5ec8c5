#pragma once
// The social SDK's login, as far as the cloud sign-in needs it: a Facebook credential for the backend.
// It keeps no state of its own; the backend account holds the sign-in.

#include <optional>

#include "frame/services/abstract_service.h"
#include "platform/async/task.h"
#include "platform/cloud/provider.h"

namespace platform::cloud {
class LocalBackend;
}

namespace hollin {

class SocialSignInService : public AbstractService<SocialSignInService> {
 public:
  // The backend the app configured; none: logins fail (logged).
  SocialSignInService();
  explicit SocialSignInService(platform::cloud::LocalBackend& backend) : backend_(&backend) {}

  // The player's login with the social SDK: a credential, or none when cancelled or failed (logged).
  platform::async::Task<std::optional<platform::cloud::Credential>> Login();

 private:
  platform::cloud::LocalBackend* backend_ = nullptr;
};

}  // namespace hollin
