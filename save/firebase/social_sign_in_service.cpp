/*
 * Gets a Facebook credential through the cloud backend found at construction. Failures to open the
 * backend or to log in are logged and end as an empty result, while cancellation is thrown on to
 * the caller.
 */
#include "save/firebase/social_sign_in_service.h"

#include <exception>
#include <string>

#include "frame/log/log.h"
#include "platform/async/cancellation.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"

namespace hollin {

SocialSignInService::SocialSignInService() {
  try {
    backend_ = platform::cloud::Backend::Find();
  } catch (const std::exception& error) {
    // backend_ stays null, so the service still exists and Login reports the failure.
    Log::Error(std::string("SocialSignInService: the cloud backend cannot be opened: ") + error.what());
  }
}

platform::async::Task<std::optional<platform::cloud::Credential>> SocialSignInService::Login() {
  if (backend_ == nullptr) {
    Log::Error("SocialSignInService: no cloud backend to log in with");
    co_return std::nullopt;
  }
  try {
    co_return co_await platform::cloud::ProviderSignIn::SignIn(*backend_,
                                                               platform::cloud::Provider::Facebook);
  } catch (const platform::async::OperationCanceledException&) {
    // Kept apart so that it is not logged as a failed login.
    throw;
  } catch (const std::exception& error) {
    Log::Error(std::string("SocialSignInService: the login failed: ") + error.what());
  }
  co_return std::nullopt;
}

}  // namespace hollin
