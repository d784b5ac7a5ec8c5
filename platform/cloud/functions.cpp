/*
 * Runs a named backend function by wrapping the request as work for the LocalBackend, which
 * supplies the ServerApi and the token.
 */
#include "platform/cloud/functions.h"

#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/database.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_api.h"
#include "platform/engine/json.h"

namespace platform::cloud {

Functions& Functions::Default() {
  return Backend::Default().functions();
}

async::Task<json::Value> Functions::Call(std::string name, json::Value args) {
  // The closure owns the name and arguments, so the work does not depend on the caller's objects
  // staying alive.
  LocalBackend::Work<json::Value> call = [name = std::move(name), args = std::move(args)](
                                             ServerApi& api, const std::string& token) {
    return api.CallFunction(token, name, args);
  };
  co_return co_await backend_.Call(std::move(call));
}

}  // namespace platform::cloud
