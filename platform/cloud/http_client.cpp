/*
 * Sends JSON requests over a loaded HTTP transport and turns failures into CloudExceptions. Post
 * serializes the body once and loops over PostOnce, which makes a single attempt. Stop and the
 * calling threads share the stopped_ flag under the mutex, which is not held during network
 * traffic or pauses, so Stop need not wait for a call to finish.
 */
#include "platform/cloud/http_client.h"

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/http_transport.h"
#include "platform/cloud/http_wire.h"
#include "platform/engine/json.h"

namespace platform::cloud {
namespace {

bool Transient(ErrorCode code) {
  return code == ErrorCode::Unavailable || code == ErrorCode::Busy;
}

}  // namespace

bool IsServerUrl(std::string_view location) {
  return location.starts_with("http://") || location.starts_with("https://");
}

HttpClient::HttpClient(std::string url, Options options) : url_(std::move(url)), options_(options) {
  if (!IsServerUrl(url_)) throw std::invalid_argument("a server address starts with http:// or https://");
  while (url_.ends_with('/')) url_.pop_back();
  HttpTransportOptions transport;
  transport.connectTimeout = options_.connectTimeout;
  transport.readTimeout = options_.readTimeout;
  client_ = LoadHttpModule().open(url_, transport);
  if (!client_) throw std::invalid_argument("the server address cannot be used");
}

HttpClient::~HttpClient() = default;

void HttpClient::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // The flag is set first, so a call that fails because of this finds it set and gives up instead
  // of retrying.
  client_->Stop();
}

json::Value HttpClient::Post(std::string_view route, const json::Value& body, std::string_view bearer,
                             bool idempotent, std::string_view operatorKey) {
  std::string text;
  try {
    text = body.dump();
  } catch (const json::Value::type_error&) {
    throw CloudException(ErrorCode::InvalidArgument, "a value holds text that is not UTF-8");
  }
  auto pause = options_.firstBackoff;
  for (int attempt = 0;; ++attempt) {
    try {
      return PostOnce(route, text, bearer, operatorKey);
    } catch (const CloudException& error) {
      // Attempts count from 0: with 3 retries and a 100 ms first pause, there are up to four
      // tries, with pauses of 100, 200 and 400 ms between them.
      if (!idempotent || !Transient(error.code()) || attempt >= options_.retries) throw;
    }
    {
      std::lock_guard lock(mutex_);
      if (stopped_) throw CloudException(ErrorCode::Unavailable, "the connection to the server was closed");
    }
    std::this_thread::sleep_for(pause);
    pause *= 2;
  }
}

json::Value HttpClient::PostOnce(std::string_view route, const std::string& body, std::string_view bearer,
                                 std::string_view operatorKey) {
  {
    // Checked on each attempt, since Stop may have come during the pause before it.
    std::lock_guard lock(mutex_);
    if (stopped_) throw CloudException(ErrorCode::Unavailable, "the connection to the server was closed");
  }
  std::vector<std::pair<std::string, std::string>> headers;
  if (!bearer.empty()) headers.emplace_back("Authorization", "Bearer " + std::string(bearer));
  if (!operatorKey.empty()) headers.emplace_back(wire::OPERATOR_KEY_HEADER, std::string(operatorKey));
  const HttpReply reply = client_->Post(std::string(route), headers, body);
  if (!reply.answered) {
    throw CloudException(ErrorCode::Unavailable,
                         "the server " + url_ + " cannot be reached (" + reply.error + ")");
  }
  if (reply.status != 200) throw wire::ErrorFrom(reply.status, reply.body);
  json::Value answer = json::detail::ParseTextOrDiscarded(reply.body);
  // Text that failed to parse is not an object either, so this one test covers both cases.
  if (!answer.is_object())
    throw CloudException(ErrorCode::Internal, "the server's answer is not a JSON object");
  return answer;
}

}  // namespace platform::cloud
