#pragma once
// One connection to a hollin-server: posts a JSON body to a route and gives the JSON answer, or throws
// the CloudException the server answered with. A network error or time-out is Unavailable; an
// idempotent call is tried again with growing pauses while the server is unreachable or busy. Safe to
// use from several threads; each call blocks its thread, never the main one's frame.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/engine/json_fwd.h"

namespace platform::cloud {

class HttpTransport;

class HttpClient {
 public:
  struct Options {
    std::chrono::milliseconds connectTimeout{2000};
    std::chrono::milliseconds readTimeout{10000};
    // Tries after the first for an idempotent call, and the first pause (doubled each time).
    int retries = 3;
    std::chrono::milliseconds firstBackoff{100};
  };

  // "http://HOST:PORT" or "https://HOST:PORT"; std::invalid_argument for anything else. Opens the
  // HTTP module (http_transport.h), throwing its CloudException when it cannot be loaded.
  HttpClient(std::string url, Options options);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  const std::string& url() const { return url_; }

  // `bearer`: the session token (none when empty); `operatorKey` likewise.
  json::Value Post(std::string_view route, const json::Value& body, std::string_view bearer, bool idempotent,
                   std::string_view operatorKey = {});
  // Ends the calls in flight (they fail with Unavailable) and every later one.
  void Stop();

 private:
  json::Value PostOnce(std::string_view route, const std::string& body, std::string_view bearer,
                       std::string_view operatorKey);

  std::string url_;
  Options options_;
  std::mutex mutex_;
  std::unique_ptr<HttpTransport> client_;
  bool stopped_ = false;
};

// True for a location the HTTP backend serves ("http://..." or "https://...").
bool IsServerUrl(std::string_view location);

}  // namespace platform::cloud
