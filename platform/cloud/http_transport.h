#pragma once
// What HttpClient needs of an HTTP library, in plain types. The library (Debian's cpp-httplib, with
// OpenSSL and brotli) lives in the module libhollin_cloud_http.so, opened at the first connection to
// a hollin-server, so that a game on its local backend loads none of it. The module links nothing of
// the engine: it throws nothing and answers in these types.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::cloud {

struct HttpTransportOptions {
  std::chrono::milliseconds connectTimeout{2000};
  // For reading and for writing.
  std::chrono::milliseconds readTimeout{10000};
};

struct HttpReply {
  // False when no answer came (a network error or time-out); `error` says why.
  bool answered = false;
  int status = 0;
  std::string body;
  std::string error;
};

// One kept-alive connection; safe to use from several threads.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Posts a JSON body.
  virtual HttpReply Post(const std::string& route,
                         const std::vector<std::pair<std::string, std::string>>& headers,
                         const std::string& body) = 0;
  // Ends the call in flight.
  virtual void Stop() = 0;
};

struct HttpModule {
  int version = 0;
  // Null when the library cannot use the address. "https://" verifies the server's certificate.
  std::unique_ptr<HttpTransport> (*open)(const std::string& url,
                                         const HttpTransportOptions& options) = nullptr;
};

inline constexpr int HTTP_MODULE_VERSION = 1;
inline constexpr const char* HTTP_MODULE_ENTRY = "hollin_cloud_http_module";
// Where the module is looked for first (a full path), before the program's folder and the build tree.
inline constexpr const char* HTTP_MODULE_VARIABLE = "HOLLIN_CLOUD_HTTP_MODULE";

// Loads the module once per process. Throws CloudException (Unavailable) naming the paths tried and
// the loader's reason when there is none.
const HttpModule& LoadHttpModule();

}  // namespace platform::cloud

// The module's one exported symbol.
extern "C" const platform::cloud::HttpModule* hollin_cloud_http_module();
