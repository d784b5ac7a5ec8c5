#include "platform/cloud/functions.h"

#include "platform/cloud/auth.h"
#include "platform/cloud/backend.h"
#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/database.h"
#include "platform/cloud/local_backend.h"
#include "platform/cloud/server_service.h"
#include "platform/engine/json.h"

namespace platform::cloud {

Functions& Functions::Default() {
  return Backend::Default().functions();
}

async::Task<json::Value> Functions::Call(std::string name, json::Value args) {
  co_await backend_.Roundtrip();
  ServerService server(backend_.server(), [this] { return backend_.ServerUnixMilliseconds(); });
  server.OnChanged([this](const std::string& collection) { backend_.database().MarkChanged(collection); });
  co_return server.CallFunction(backend_.auth().refreshToken_, name, args);
}

}  // namespace platform::cloud
