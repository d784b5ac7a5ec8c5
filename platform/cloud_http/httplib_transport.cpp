// The HTTP module: HttpTransport over cpp-httplib. Built as libhollin_cloud_http.so and opened at
// run time (platform/cloud/http_transport.h); it links nothing of the engine.

#include <httplib.h>

#include <ctime>

#include "platform/cloud/http_transport.h"

namespace platform::cloud {
namespace {

class HttplibTransport final : public HttpTransport {
 public:
  HttplibTransport(const std::string& url, const HttpTransportOptions& options) : client_(url) {
    // httplib takes a timeout as whole seconds plus the remaining microseconds: 1500 ms becomes 1
    // and 500000.
    const auto seconds = [](std::chrono::milliseconds ms) { return static_cast<time_t>(ms.count() / 1000); };
    const auto micros = [](std::chrono::milliseconds ms) {
      return static_cast<time_t>((ms.count() % 1000) * 1000);
    };
    client_.set_connection_timeout(seconds(options.connectTimeout), micros(options.connectTimeout));
    client_.set_read_timeout(seconds(options.readTimeout), micros(options.readTimeout));
    client_.set_write_timeout(seconds(options.readTimeout), micros(options.readTimeout));
    client_.set_keep_alive(true);
    if (url.starts_with("https://")) client_.enable_server_certificate_verification(true);
  }

  bool valid() const { return client_.is_valid(); }

  HttpReply Post(const std::string& route, const std::vector<std::pair<std::string, std::string>>& headers,
                 const std::string& body) override {
    httplib::Headers sent(headers.begin(), headers.end());
    HttpReply reply;
    auto result = client_.Post(route, sent, body, "application/json");
    // No result means that no HTTP response came back, so only the error is filled in. A status
    // such as 500 is still an answer, and the caller has to look at it.
    if (!result) {
      reply.error = httplib::to_string(result.error());
      return reply;
    }
    reply.answered = true;
    reply.status = result->status;
    reply.body = std::move(result->body);
    return reply;
  }

  // Meant for another thread: it shuts the client's socket, so that a Post waiting there ends with
  // an error.
  void Stop() override { client_.stop(); }

 private:
  httplib::Client client_;
};

// Gives null for a URL the client cannot use. No connection is made here; the first Post does
// that.
std::unique_ptr<HttpTransport> Open(const std::string& url, const HttpTransportOptions& options) {
  auto transport = std::make_unique<HttplibTransport>(url, options);
  if (!transport->valid()) return nullptr;
  return transport;
}

const HttpModule MODULE{HTTP_MODULE_VERSION, &Open};

}  // namespace
}  // namespace platform::cloud

// C linkage keeps the name unmangled for lookup at run time, and default visibility exports it
// even when the library is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const platform::cloud::HttpModule*
hollin_cloud_http_module() {
  return &platform::cloud::MODULE;
}
