#pragma once
// Sign-in providers and the credential a provider's sign-in hands to Auth.

#include <string>

#include "platform/engine/enum_names.h"

namespace platform::cloud {

PLATFORM_ENUM(Provider, int, Anonymous, Facebook, Apple, Google)

struct Credential {
  Provider provider = Provider::Anonymous;
  // The provider's signed statement of who signed in; Auth checks it with the backend.
  std::string token;
};

}  // namespace platform::cloud
