#include "platform/cloud/http_transport.h"

#include <string>

#include "platform/cloud/cloud_exception.h"
#include "platform/engine/run_time_module.h"

namespace platform::cloud {

const HttpModule& LoadHttpModule() {
#ifdef HOLLIN_CLOUD_HTTP_MODULE_PATH
  const char* buildPath = HOLLIN_CLOUD_HTTP_MODULE_PATH;
#else
  const char* buildPath = nullptr;
#endif
  std::string failure;
  const auto* module =
      LoadRunTimeModule<HttpModule>({"libhollin_cloud_http.so", HTTP_MODULE_VARIABLE, buildPath},
                                    HTTP_MODULE_ENTRY, HTTP_MODULE_VERSION, failure);
  if (module == nullptr)
    throw CloudException(ErrorCode::Unavailable, "the HTTP module cannot be loaded:" + failure);
  return *module;
}

}  // namespace platform::cloud
