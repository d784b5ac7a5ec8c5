/*
 * Asks the backend's timestamp function for the time and passes its answer on unchanged.
 */
#include "save/cloud_sources/cloud_server_time_source.h"

#include <stdexcept>
#include <string>

#include "platform/cloud/functions.h"
#include "platform/engine/json.h"

namespace hollin {

platform::async::Task<int64_t> CloudServerTimeSource::GetTimestamp(platform::async::CancellationToken token) {
  const platform::json::Value answer = co_await functions_.Call(
      std::string(platform::cloud::Functions::TIMESTAMP), platform::json::Value::object());
  token.ThrowIfCancellationRequested();
  // Nothing is rounded or parsed: a fraction such as 12.5 or a number sent as text fails here too.
  if (!answer.is_number_integer()) {
    throw std::runtime_error("the timestamp function answered " + answer.dump() +
                             ", not a whole number of seconds");
  }
  co_return answer.get<int64_t>();
}

}  // namespace hollin
